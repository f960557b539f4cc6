// What the figures' finish actions and post events need of the relay that
// turns an animation clip's "FireAnimationEvent" into a callback (the effects
// implement it, on an object the template names): the owner sets the one
// callback, replacing any earlier one.
#pragma once

#include "engine/core/Callback.h"

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void set_OnFireAnimationEvent(tb::Callback<> /*callback*/) {}
};
