/*
 * Checks what belongs to an engine and what happens to it when engines overlap or end. Creating an
 * engine makes it current, and MakeCurrent switches back; state fields, singletons and instance
 * lists then follow the current one. Small state types and a component write to a shared journal
 * as they are destroyed, which makes the teardown order visible. Handle slots are the exception:
 * they outlive an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/InstanceList.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateField.h"

namespace tb {
namespace {

std::vector<std::string> journal;

struct Counter {
  int value = 0;
};
struct First {
  ~First() { journal.push_back("First gone"); }
};
struct Second {
  ~Second() {
    journal.push_back("Second gone");
    ++Engine::Current().state<Counter>().value;  // the engine still runs, its other states still live
  }
};
struct Values {
  int score = 1;
};
// Holds no value itself: reads and writes go to the Values of the engine that is current, which is
// why a constexpr object can be assigned to.
constexpr StateField<&Values::score> score{};

struct Watcher : Component {
  Watcher() { InstanceList<Watcher>::Enrol(this); }
  // Reads engine state during teardown, which works because objects are destroyed before the
  // states.
  void OnDestroy() override {
    journal.push_back("Watcher " + std::to_string(Engine::Current().state<Counter>().value));
  }
};

class EngineStateTest : public ::testing::Test {
 protected:
  EngineStateTest() { journal.clear(); }
};

TEST_F(EngineStateTest, AStateIsMadeOnFirstUseOncePerEngine) {
  Engine engine;
  Counter& counter = engine.state<Counter>();
  counter.value = 5;
  EXPECT_EQ(&engine.state<Counter>(), &counter);
  EXPECT_EQ(Engine::Current().state<Counter>().value, 5);
  Engine next;
  EXPECT_EQ(next.state<Counter>().value, 0) << "another engine, another state";
  EXPECT_EQ(engine.state<Counter>().value, 5);
}

TEST_F(EngineStateTest, StatesGoAfterTheObjectsNewestFirstWhileTheirEngineRuns) {
  {
    Engine engine;
    // Made in the order First, Counter, Second and destroyed in reverse. Second can therefore
    // still use Counter in its destructor, while First could not.
    engine.state<First>();
    engine.state<Counter>().value = 3;
    engine.state<Second>();
    SceneObject::Create("w")->AddComponent<Watcher>();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"Watcher 3", "Second gone", "First gone"}));
  EXPECT_FALSE(Engine::HasCurrent());
}

TEST_F(EngineStateTest, AFieldNamesTheValueOfTheRunningEngine) {
  Engine a;
  score = 7;
  score += 2;
  EXPECT_EQ(score, 9);
  // The new engine becomes current with its own Values, so score reads its initial 1, while the
  // first engine keeps 9.
  Engine b;
  EXPECT_EQ(score, 1);
  ++score;
  a.MakeCurrent();
  EXPECT_EQ(score.Get(), 9);
  b.MakeCurrent();
  EXPECT_EQ(score.Get(), 2);
}

TEST_F(EngineStateTest, MakeCurrentSwitchesTheRunningEngineAndItsPlaces) {
  Engine a;
  auto* inA = SceneObject::Create("a")->AddComponent<Watcher>();
  EXPECT_EQ(SceneSingleton<Watcher>::Get(), inA);
  {
    Engine b;
    EXPECT_EQ(&Engine::Current(), &b);
    EXPECT_EQ(SceneSingleton<Watcher>::Get(), nullptr) << "b's scene has none";
    EXPECT_TRUE(InstanceList<Watcher>::Live().empty());
    auto* inB = SceneObject::Create("b")->AddComponent<Watcher>();
    // MakeCurrent returns the engine that was current until now.
    EXPECT_EQ(a.MakeCurrent(), &b);
    EXPECT_EQ(SceneSingleton<Watcher>::Get(), inA);
    EXPECT_EQ(InstanceList<Watcher>::Live(), std::vector<Watcher*>{inA});
    b.MakeCurrent();
    EXPECT_EQ(SceneSingleton<Watcher>::Get(), inB);
    EXPECT_EQ(InstanceList<Watcher>::Live(), std::vector<Watcher*>{inB});
    // Makes a current before b is destroyed; the end of b must then leave the current engine
    // alone.
    a.MakeCurrent();
  }
  EXPECT_EQ(&Engine::Current(), &a) << "b went while a ran: a runs on";
  EXPECT_EQ(SceneSingleton<Watcher>::Get(), inA);
}

TEST_F(EngineStateTest, AHandleOfAnEngineThatIsGoneReadsNullInTheNextOne) {
  // The slot table is one for the process; a slot freed by the first engine
  // and handed out again by the next carries a new generation.
  Handle<SceneObject> old;
  std::uint32_t slot = 0;
  {
    Engine first;
    old = SceneObject::Create("old");
    slot = old->handle_index();
  }
  EXPECT_FALSE(old);
  Engine second;
  std::vector<Handle<SceneObject>> made;
  bool reused = false;
  // Creates objects until one lands in the freed slot. The handles are compared with that last
  // object, so the checks below concern the same slot with a different generation.
  for (int i = 0; i < 64 && !reused; ++i) {
    made.emplace_back(SceneObject::Create("new"));
    reused = made.back()->handle_index() == slot;
  }
  EXPECT_TRUE(reused);
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_NE(old, made.back());
}

}  // namespace
}  // namespace tb
