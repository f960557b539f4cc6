/*
 * Drives one Animator through a small graph of three states, in fixed frames of 1/64 s, and checks
 * its state, its clock and the events it sends. The fixture parses the graph from JSON,
 * instantiates it and adds a Listener to the same object, which records each event with the state
 * time and frame at that moment. Tests change state by Play, by a parameter or by a trigger, then
 * step the engine and compare what was heard. An event due at time 0 needs a frame to be heard, so
 * some tests step once and clear the list first.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {
namespace {

struct Heard {
  std::string name;
  int arg;
  float state_time;
  std::uint64_t frame;
};

// The animator pointer has to be set before the first event, because the handler reads the state
// time through it. The event is recorded before Play is called, so the list keeps it even when the
// handler changes the state.
class Listener : public Component, public AnimationEventReceiver {
 public:
  std::vector<Heard> heard;
  Animator* animator = nullptr;
  std::string play_on;  // plays "Idle" when this event arrives
  void OnAnimationEvent(std::string_view name, const AnimationEventArg& arg) override {
    heard.push_back({std::string(name), arg.intParameter, animator->stateTime(), Time::frameCount()});
    if (name == play_on) animator->Play("Idle");
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // 1/64 is exact in binary, so 16 frames add up to exactly 0.25 s and events can be checked to
  // the frame.
  static constexpr double kDt = 1.0 / 64;
  void Step(int frames = 1) { engine.StepFrames(frames, kDt); }

  AnimatorTest() {
    std::string error;
    // The transition to Dying names no source state and applies from Shoot as well; the one to
    // Shoot applies from Idle alone. Dying has no next state, so it holds at its end.
    root = engine.resources().Parse(R"({"name": "Soldier", "components": [
      {"type": "Animator", "states": [
        {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0, "function": "Blink"}]},
        {"name": "Shoot", "length": 0.5, "next": "Idle",
         "events": [{"time": 0.25, "function": "Fire", "int": 2}, {"time": 0.5, "function": "Done"}]},
        {"name": "Dying", "length": 0.25}],
       "transitions": [{"parameter": "AnimValue", "equals": 2, "to": "Dying"},
                       {"trigger": "Shoot", "from": "Idle", "to": "Shoot"}]}]})",
                                    "Soldier.json", error);
    EXPECT_TRUE(root) << error;
    SceneObject* o = engine.Instantiate(*root);
    animator = o->GetComponent<Animator>();
    listener = o->AddComponent<Listener>();
    listener->animator = animator;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Heard& h : listener->heard) out.push_back(h.name);
    return out;
  }

  // Declared before root and therefore destroyed after it. The two raw pointers below own nothing;
  // their components belong to the instantiated object.
  CheckedEngine engine;
  std::unique_ptr<SceneObject> root;
  Animator* animator = nullptr;
  Listener* listener = nullptr;
};

TEST_F(AnimatorTest, PlaysAStateAndFiresItsEventsOnTime) {
  EXPECT_EQ(animator->currentState(), "Idle");  // the first state on enable
  // Lets Idle's Blink at time 0 fire, so that clearing the list leaves just what Shoot sends.
  Step();
  listener->heard.clear();
  animator->Play("Shoot");
  EXPECT_EQ(animator->currentState(), "Shoot");
  EXPECT_EQ(animator->stateTime(), 0.0f);
  const std::uint64_t start = engine.time().frame;
  Step(15);
  EXPECT_TRUE(listener->heard.empty());
  Step();  // 16/64 s = the event's time
  ASSERT_EQ(Names(), std::vector<std::string>{"Fire"});
  EXPECT_EQ(listener->heard[0].arg, 2);
  EXPECT_EQ(listener->heard[0].frame, start + 16);
  Step(16);  // the end: its last event, then on to the next state
  EXPECT_EQ(Names(), (std::vector<std::string>{"Fire", "Done", "Blink"}));
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, LoopingStatesFireEveryCycle) {
  Step(64 * 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Blink", "Blink", "Blink", "Blink"}));  // at 0, 1, 2 and 3 s
  animator->speed = 2;
  listener->heard.clear();
  // At double speed 64 frames are 2 s of state time, which takes in the cycle starts at 4 s and 5
  // s.
  Step(64);
  EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(AnimatorTest, ParametersAndTriggersPickTheNextState) {
  animator->SetTrigger("Shoot");
  Step();
  EXPECT_EQ(animator->currentState(), "Shoot");
  EXPECT_FALSE(animator->IsTriggerSet("Shoot"));  // consumed
  animator->SetInteger("AnimValue", 2);
  EXPECT_EQ(animator->GetInteger("AnimValue"), 2);
  Step();
  EXPECT_EQ(animator->currentState(), "Dying");
  // One second is four times the length of Dying. AnimValue is still 2, since an integer is not
  // consumed as a trigger is, and yet the state does not start again.
  Step(64);
  EXPECT_EQ(animator->currentState(), "Dying");  // holds at its end, not re-entered
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
  animator->SetTrigger("Shoot");  // only from Idle
  Step();
  EXPECT_EQ(animator->currentState(), "Dying");
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateEndsTheOldOnesEvents) {
  listener->play_on = "Fire";
  animator->Play("Shoot");
  // Play came before any frame, so the first Idle sent no Blink. Fire returns to Idle at 0.25 s,
  // whose Blink follows; the next one would be due at 1.25 s, after this second ends.
  Step(64);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Fire", "Blink"}));  // no "Done"
}

TEST_F(AnimatorTest, DisabledOrPausedAnimatorsHoldStill) {
  animator->Play("Shoot");
  animator->set_enabled(false);
  Step(64);
  EXPECT_TRUE(listener->heard.empty());
  animator->set_enabled(true);  // starts over, as on a fresh enable
  EXPECT_EQ(animator->currentState(), "Idle");
  Time::Pause("test");
  Step(64);
  EXPECT_EQ(animator->stateTime(), 0.0f);
  animator->unscaledTime = true;
  Step(32);
  EXPECT_EQ(animator->stateTime(), 0.5f);
  Time::Resume("test");
}

TEST_F(AnimatorTest, UnknownStatesAndEventsWithoutReceiversWarn) {
  LogCapture log;
  animator->Play("Fly");
  EXPECT_EQ(animator->currentState(), "Idle");
  listener->object()->SetActive(false);
  animator->Play("Shoot");
  // Play on an inactive object warns and changes nothing. The listener sits on the animator's own
  // object, so switching that off switches off both.
  EXPECT_EQ(animator->currentState(), "Idle");
  listener->object()->SetActive(true);
  engine.DestroyImmediate(listener);
  animator->FireEvent("Fire");
  // One warning each for the unknown state, for Play while inactive and for the event with no
  // receiver left.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
}  // namespace tb::testing
