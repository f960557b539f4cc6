// The names of the game's messenger events, each with the types it carries.
// Broadcasters and listeners of a name must agree on exactly these types.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/DescriptorElement.h"
#include "foundation/EventName.h"

class QZBlockPartBase;  // a figure's part, defined with the figures above the foundation

struct GameEvent {
  static constexpr EventName<> EVENT_LEVEL_START{"EVENT_LEVEL_START"};
  // The items archive's money after the change, already saved.
  static constexpr EventName<float> EVENT_MONEY_CHANGED{"EVENT_MONEY_CHANGED"};
  static constexpr EventName<> EVENT_GEM_CHANGED{"EVENT_GEM_CHANGED"};
  static constexpr EventName<> EVENT_VIDEOTICKET_CHANGED{"EVENT_VIDEOTICKET_CHANGED"};
  // QZRewardMainType, QZRewardSubType, float value: typed once the reward
  // vocabulary exists; until then only the run-time check guards it.
  static constexpr std::string_view EVENT_REWARD_TRIGGER = "EVENT_REWARD_TRIGGER";
  static constexpr EventName<DescriptorElement::QZMapType> EVENT_MAP_CHANGED{"EVENT_MAP_CHANGED"};
  // The part whose wheel turned, valid for the call, and the new count.
  static constexpr EventName<QZBlockPartBase*, std::int32_t> EVENT_WHEELROTATION_COUNT_CHANGED{
      "EVENT_WHEELROTATION_COUNT_CHANGED"};
  // The figure clicked in the inventory.
  static constexpr EventName<DescriptorElement::QZBlockType> EVENT_FORCE_MAP_CHANGE{"EVENT_FORCE_MAP_CHANGE"};
};
