// The names of the game's messenger events, with what each one carries.
// Broadcasters and listeners of a name must agree on exactly these types.
#pragma once

#include <string_view>

struct GameEvent {
  static constexpr std::string_view EVENT_LEVEL_START = "EVENT_LEVEL_START";  // none
  // float: the items archive's money after the change, already saved.
  static constexpr std::string_view EVENT_MONEY_CHANGED = "EVENT_MONEY_CHANGED";
  static constexpr std::string_view EVENT_GEM_CHANGED = "EVENT_GEM_CHANGED";                  // none
  static constexpr std::string_view EVENT_VIDEOTICKET_CHANGED = "EVENT_VIDEOTICKET_CHANGED";  // none
  // QZRewardMainType, QZRewardSubType, float value.
  static constexpr std::string_view EVENT_REWARD_TRIGGER = "EVENT_REWARD_TRIGGER";
  static constexpr std::string_view EVENT_MAP_CHANGED = "EVENT_MAP_CHANGED";  // DescriptorElement::QZMapType
  // QZBlockPartBase*, int32.
  static constexpr std::string_view EVENT_WHEELROTATION_COUNT_CHANGED = "EVENT_WHEELROTATION_COUNT_CHANGED";
  // DescriptorElement::QZBlockType: the figure clicked in the inventory.
  static constexpr std::string_view EVENT_FORCE_MAP_CHANGE = "EVENT_FORCE_MAP_CHANGE";
};
