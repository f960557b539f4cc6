// Sits next to an animation state machine and turns the clip event
// "FireAnimationEvent" into its owner's callback, at most once per 0.1 s of
// scaled time (an event in its first 0.1 s is dropped). The bear's and the
// soldier's finish actions, the money printer's press and the gun's loading
// set the callback.
#pragma once

#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "managers/IAnimationEventReceiver.h"

class QZAnimationEventReceiver : public tb::Component,
                                 public tb::AnimationEventReceiver,
                                 public IAnimationEventReceiver {
 public:
  void FireAnimationEvent();
  // Replaces any earlier callback.
  void set_OnFireAnimationEvent(tb::Callback<> callback) override { OnFireAnimationEvent = std::move(callback); }

  tb::Callback<> OnFireAnimationEvent;

  void OnAnimationEvent(std::string_view name, const tb::AnimationEventArg& arg) override;
  void Update() override;

 private:
  float _elapsed = 0.0f;
};
