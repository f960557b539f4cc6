// What the build task and the showroom need of the pooled coin burst (kind
// 10117), which the effects implement (QZPfUIEffectCoinCollected): coins
// that fly to a destination (its default one unless applyDestination), with
// the amount as text when bShowCoinText; it returns itself when done.
#pragma once

#include "engine/math/VectorTypes.h"

class IUIEffectCoinCollected {
 public:
  virtual ~IUIEffectCoinCollected() = default;
  virtual void ShowEffect(bool /*applyDestination*/, const tb::Vec3& /*posDestinationInScreen*/, bool /*bShowCoinText*/,
                          float /*money*/) {}
  // Seconds of the coins' flight (0 or less counts as 0.01) and of the amount text.
  virtual void set_DurationMove(float /*seconds*/) {}
  virtual void set_DurationText(float /*seconds*/) {}
};
