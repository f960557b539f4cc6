// What the build task needs of the pooled collect icon (kind of
// QZPfUIEffectCollectIcon), which the effects implement: placed at a world
// point, it flies to a screen point over `duration`, calls back on arrival
// and returns itself.
#pragma once

#include "engine/core/Callback.h"
#include "engine/math/VectorTypes.h"

class IUIEffectCollectIcon {
 public:
  virtual ~IUIEffectCollectIcon() = default;
  virtual void SetPositionInWorld(const tb::Vec3& /*posInWorld*/) {}
  virtual void ShowEffect(const tb::Vec3& /*posDestinationInScreen*/, float /*duration*/,
                          tb::Callback<> /*onComplete*/) {}
};
