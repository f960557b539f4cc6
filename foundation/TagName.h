// Scene tag and layer names that collision, input and drag code compare
// against the tags and layers the object templates carry. Constants only.
#pragma once

#include <string_view>

struct TagName {
  static constexpr std::string_view TagPlayer = "Player";
  // Interface elements with this tag do not block world input.
  static constexpr std::string_view TagIgnorePointOnGUI = "TagIgnorePointOnGUI";
  static constexpr std::string_view TagCameraAngleChanger = "TagCameraAngleChanger";
  static constexpr std::string_view TagObstacle = "TagObstacle";
  static constexpr std::string_view TagRoad = "TagRoad";
  static constexpr std::string_view TagFinishLine = "TagFinishLine";
  static constexpr std::string_view TagBlockPart = "TagBlockPart";
  static constexpr std::string_view TagMergeSpot = "TagMergeSpot";
  static constexpr std::string_view TagEnemy = "TagEnemy";
  static constexpr std::string_view TagBullet = "TagBullet";
  // Layer of the draggable part copies and the ray mask of the drag handlers.
  static constexpr std::string_view LayerTouchByDrag = "LayerTouchByDrag";
};
