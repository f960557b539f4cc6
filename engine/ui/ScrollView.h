// A viewport over a larger content rectangle, moved by dragging or by the
// normalised position: (0, 0) shows the content's bottom-left, (1, 1) its
// top-right; verticalNormalizedPosition 1 is the top. Clamped movement keeps
// the content covering the viewport (content smaller than the viewport sits
// at the top-left); Unrestricted lets it go anywhere. onValueChanged fires
// in LateUpdate of a frame in which the content moved. No inertia: the
// content stops where the drag ends.
#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace tb {

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Clamped = 1 };

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // own rectangle when null
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  UIEvent<Vec2> onValueChanged;

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vec2 v);
  float horizontalNormalizedPosition() const { return Normalized(0); }
  float verticalNormalizedPosition() const { return Normalized(1); }
  void set_horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  void set_verticalNormalizedPosition(float v) { SetNormalized(1, v); }

  RectTransform* viewRect() const;
  // The content's extent in the viewport's space, and the viewport's own.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

  static void Describe(Fields<ScrollView>& f);

 private:
  float Normalized(int axis) const;
  void SetNormalized(int axis, float v);
  void Clamp();
  // Moves the content by `delta` in viewport space.
  void MoveContent(Vec2 delta);

  bool dragging_ = false;
  Vec2 drag_start_local_{0, 0};
  Vec3 drag_start_content_{0, 0, 0};
  Vec3 last_content_{0, 0, 0};
  bool seen_ = false;
};

}  // namespace tb
