// Device screen settings that the game writes. Headless, nothing sleeps:
// the values are only kept, for tests to read.
#pragma once

#include "engine/core/Engine.h"

namespace tb {

class Screen : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Devices;
  // Values of sleepTimeout besides a number of seconds.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  int sleepTimeout = kSystemSetting;
};

}  // namespace tb
