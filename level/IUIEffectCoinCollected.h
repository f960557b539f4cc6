// What the showroom and the build task need of the pooled interface coin
// burst (kind 10117), which the effects implement: its timings, then a burst
// of coins (with the amount as text) that returns itself to its pool.
#pragma once

#include "engine/math/Euler.h"

class IUIEffectCoinCollected {
 public:
  virtual ~IUIEffectCoinCollected() = default;
  // Seconds of the coins' flight (0 or less counts as 0.01) and of the amount text.
  virtual void set_DurationMove(float /*seconds*/) {}
  virtual void set_DurationText(float /*seconds*/) {}
  // Without applyDestination the coins fly to the effect's own destination.
  virtual void ShowEffect(bool /*applyDestination*/, const tb::Vec3& /*posDestinationInScreen*/, bool /*bShowCoinText*/,
                          float /*money*/) {}
};
