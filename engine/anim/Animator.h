// A state machine of named animation states, declared in the template:
//   "states": [{"name": "Idle(0)", "length": 1.0, "loop": true},
//              {"name": "Shoot(1)", "length": 0.8, "next": "Idle(0)",
//               "events": [{"time": 0.3, "function": "OnFire", "int": 1}]}],
//   "transitions": [{"parameter": "AnimValue", "equals": 1, "to": "Shoot(1)"},
//                   {"trigger": "Die", "to": "Walk(2)", "from": "Idle(0)"}]
// Game code sets int/bool/float/trigger parameters and plays states by name
// (from time 0). Animators advances each enabled animator once a frame,
// after Update and before LateUpdate (the tweens phase), by scaled time
// (unscaled when asked) times `speed`. A state plays for its length, then
// loops, goes on to `next`, or holds at its end. Clip events fire as the
// state's time passes them (an event at 0 fires on the first step) and go
// to every AnimationEventReceiver on the object. A transition fires when its
// trigger is set (consuming it) or its parameter equals the value, from any
// state (or the `from` one) that is not already its target. Re-enabling the
// animator starts over in the first state, as the common engine does.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace tb {

struct AnimationClipEvent {
  float time = 0.0f;
  std::string function;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
  static void Describe(Fields<AnimationClipEvent>& f) {
    f.Add("time", &AnimationClipEvent::time)
        .Add("function", &AnimationClipEvent::function)
        .Add("string", &AnimationClipEvent::stringParameter)
        .Add("int", &AnimationClipEvent::intParameter)
        .Add("float", &AnimationClipEvent::floatParameter);
  }
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  std::string next;  // played when a non-looping state ends
  std::vector<AnimationClipEvent> events;
  static void Describe(Fields<AnimatorState>& f) {
    f.Add("name", &AnimatorState::name)
        .Add("length", &AnimatorState::length)
        .Add("loop", &AnimatorState::loop)
        .Add("speed", &AnimatorState::speed)
        .Add("next", &AnimatorState::next)
        .Add("events", &AnimatorState::events);
  }
};

struct AnimatorTransition {
  std::string from;       // empty: any state
  std::string parameter;  // an int or bool parameter compared with `equals`
  int equals = 0;
  std::string trigger;  // or a trigger
  std::string to;
  static void Describe(Fields<AnimatorTransition>& f) {
    f.Add("from", &AnimatorTransition::from)
        .Add("parameter", &AnimatorTransition::parameter)
        .Add("equals", &AnimatorTransition::equals)
        .Add("trigger", &AnimatorTransition::trigger)
        .Add("to", &AnimatorTransition::to);
  }
};

class Animator : public Component {
 public:
  float speed = 1.0f;
  bool unscaledTime = false;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // Parameters; unknown names read as 0 / false.
  void SetInteger(std::string_view name, int value) { params_[std::string(name)] = static_cast<float>(value); }
  int GetInteger(std::string_view name) const { return static_cast<int>(Param(name)); }
  void SetFloat(std::string_view name, float value) { params_[std::string(name)] = value; }
  float GetFloat(std::string_view name) const { return Param(name); }
  void SetBool(std::string_view name, bool value) { params_[std::string(name)] = value ? 1.0f : 0.0f; }
  bool GetBool(std::string_view name) const { return Param(name) != 0.0f; }
  void SetTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
  void ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
  bool IsTriggerSet(std::string_view name) const { return triggers_.count(std::string(name)) != 0; }

  // Starts the state from `normalizedTime` (0 = its start). An unknown state
  // logs a warning and changes nothing; so does playing on an inactive object.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  bool HasState(std::string_view state) const { return Find(state) >= 0; }
  // Empty before the first state.
  const std::string& currentState() const;
  bool IsInState(std::string_view state) const { return current_ >= 0 && currentState() == state; }
  float stateTime() const { return time_; }
  float normalizedTime() const;

  // Advances by `dt` seconds of state time (speed already applied), firing
  // events and transitions. The frame step calls it; tests may too.
  void Advance(float dt);
  // Delivers an event to the receivers on this object, as a clip would.
  void FireEvent(std::string_view function, const AnimationEventArg& arg = {});

  void OnEnable() override;

  static void Describe(Fields<Animator>& f) {
    f.Add("speed", &Animator::speed)
        .Add("unscaledTime", &Animator::unscaledTime)
        .Add("states", &Animator::states)
        .Add("transitions", &Animator::transitions);
  }

 private:
  int Find(std::string_view state) const;
  float Param(std::string_view name) const;
  void Enter(int state, float time);
  bool ApplyTransitions();

  std::map<std::string, float, std::less<>> params_;
  std::map<std::string, bool, std::less<>> triggers_;
  int current_ = -1;
  float time_ = 0.0f;
  bool fresh_ = false;  // no step since the state began: an event at its start time is due
  std::uint64_t serial_ = 0;
};

}  // namespace tb
