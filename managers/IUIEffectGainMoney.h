// What the build task needs of the pooled floating gain text (kind of
// QZPfUIEffectGainMoney), which the effects implement: started with the
// amount at the screen point of a world position; it returns itself.
#pragma once

#include "engine/math/VectorTypes.h"

class IUIEffectGainMoney {
 public:
  virtual ~IUIEffectGainMoney() = default;
  virtual void StartEffect(float /*gainMoney*/, const tb::Vec3& /*posBeginInWorld*/) {}
};
