/*
 * Plays named states on a clock and fires their events. A step first tries the transitions, then
 * spends its time on the current state, carrying what is left into the next state when one ends.
 * Entering a state raises a serial number, by which a running step notices that an event handler
 * changed the state. The system further down steps the enabled animators and drops the others from
 * its list until they enable again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/Animators.h"
#include "engine/base/Log.h"
#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace tb {

namespace {
const std::string kNoState;
// A step that wraps more often than this (a tiny looping state and a huge
// step) stops early rather than spin.
constexpr int kMaxWrapsPerStep = 64;
}  // namespace

int Animator::Find(std::string_view state) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

float Animator::Param(std::string_view name) const {
  auto it = params_.find(name);
  return it == params_.end() ? 0.0f : it->second;
}

const std::string& Animator::currentState() const { return current_ >= 0 ? states[current_].name : kNoState; }

float Animator::normalizedTime() const {
  if (current_ < 0) return 0.0f;
  const float length = states[current_].length;
  return length > 0.0f ? time_ / length : 1.0f;
}

// Entering the current state again counts as a change too, so a handler that replays its own state
// ends the step that called it.
void Animator::Enter(int state, float time) {
  current_ = state;
  time_ = time;
  fresh_ = true;
  ++serial_;
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  const int index = Find(state);
  if (index < 0) {
    LogWarning(DebugName() + ": no state \"" + std::string(state) + "\"");
    return;
  }
  if (!object()->activeInHierarchy()) {
    LogWarning(DebugName() + ": Play(\"" + std::string(state) + "\") on an inactive object does nothing");
    return;
  }
  // Half of a 0.8 s state starts at 0.4; a negative share starts at 0.
  Enter(index, std::max(normalizedTime, 0.0f) * std::max(states[index].length, 0.0f));
}

void Animator::OnEnable() {
  Engine::Current().System<Animators>().Add(this);
  // Triggers left from before are dropped, while the other parameters keep their values.
  triggers_.clear();
  if (states.empty()) {
    current_ = -1;
    return;
  }
  Enter(0, 0.0f);
}

// Takes the first transition in list order that fits. One that names a trigger ignores its
// parameter.
bool Animator::ApplyTransitions() {
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && !IsInState(t.from)) continue;
    const int to = Find(t.to);
    // This comes before the trigger test, so a trigger is not used up by a transition to the
    // current state.
    if (to < 0 || to == current_) continue;
    if (!t.trigger.empty()) {
      if (!IsTriggerSet(t.trigger)) continue;
      ResetTrigger(t.trigger);
    } else if (t.parameter.empty() || Param(t.parameter) != static_cast<float>(t.equals)) {
      continue;
    }
    Enter(to, 0.0f);
    return true;
  }
  return false;
}

void Animator::FireEvent(std::string_view function, const AnimationEventArg& arg) {
  bool delivered = false;
  // Copy: a receiver may add or remove components.
  std::vector<Handle<Component>> targets;
  for (const auto& c : object()->components())
    if (ComponentCasts::Cast<AnimationEventReceiver>(c.get())) targets.emplace_back(c.get());
  for (const Handle<Component>& h : targets) {
    Component* c = h.Get();
    if (!c) continue;
    delivered = true;
    Guarded(c->DebugName(), [&] { ComponentCasts::Cast<AnimationEventReceiver>(c)->OnAnimationEvent(function, arg); });
  }
  if (!delivered) LogWarning(DebugName() + ": animation event \"" + std::string(function) + "\" has no receiver");
}

void Animator::Advance(float dt) {
  ApplyTransitions();
  // Written this way round to turn away NaN as well as negative steps.
  if (current_ < 0 || !(dt >= 0.0f)) return;
  const Handle<Animator> self(this);
  for (int wraps = 0; wraps <= kMaxWrapsPerStep; ++wraps) {
    const AnimatorState& s = states[current_];
    const std::uint64_t serial = serial_;
    const float length = std::max(s.length, 0.0f);
    const float from = time_;
    const float rate = std::max(s.speed, 0.0f);
    const float to = std::min(time_ + dt * rate, length);
    const bool include_from = fresh_;
    fresh_ = false;
    time_ = to;
    // Events in (from, to], or [from, to] right after the state began.
    std::vector<AnimationClipEvent> due;
    // Events are copied because a handler may destroy this animator. One at 0.3 fires in the step
    // from 0.2 to 0.3 and not again from 0.3 to 0.4.
    for (const AnimationClipEvent& e : s.events)
      if ((e.time > from || (include_from && e.time == from)) && e.time <= to) due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const AnimationClipEvent& e : due) {
      FireEvent(e.function, {e.stringParameter, e.intParameter, e.floatParameter});
      if (!self || serial_ != serial) return;  // a handler played another state or destroyed us
    }
    if (rate <= 0.0f || to < length) return;
    // At rate 2, going from 0.7 to 0.8 uses 0.05 s. A rate of 0 has returned above, so the
    // division is defined.
    dt -= (to - from) / rate;
    // The state has reached its end.
    if (s.loop && length > 0.0f) {
      Enter(current_, 0.0f);
    } else if (const int next = Find(s.next); next >= 0) {
      Enter(next, 0.0f);
    } else {
      return;  // holds at its end
    }
    // A state just entered is fresh, so the loop goes round again even with no time left, and its
    // events at 0 fire in this step.
    if (dt <= 0.0f && !fresh_) return;
  }
}

void Animators::Add(Animator* animator) {
  const Handle<Animator> h(animator);
  if (std::find(animators_.begin(), animators_.end(), h) == animators_.end()) animators_.push_back(h);
}

void Animators::Tweens() {
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h || !h->isActiveAndEnabled(); });
  const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  // A handler may enable animators and grow the list, so the loop runs over a copy and newcomers
  // wait for the next frame. The check below covers those disabled or destroyed meanwhile.
  const std::vector<Handle<Animator>> list = animators_;
  for (const Handle<Animator>& h : list)
    if (Animator* a = h.Get(); a && a->isActiveAndEnabled())
      a->Advance((a->unscaledTime ? unscaled : scaled) * a->speed);
}

REGISTER_COMPONENT(Animator);

}  // namespace tb
