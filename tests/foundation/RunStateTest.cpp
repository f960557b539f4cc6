// Two engines in one process keep separate run states: one after the other,
// and two alive at once with the running one switched.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/QZABTestGameConfig.h"
#include "foundation/RandomGenerator.h"

namespace {

// Counts the broadcasts that reach it, which shows whose listener table a Broadcast went through.
struct Listener : tb::Component {
  void On() { ++heard; }
  int heard = 0;
};

// Takes three draws from the current engine's generator, moving its stream on by three.
std::vector<std::uint32_t> Draws() {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < 3; ++i) out.push_back(RandomGenerator::Instance().NextUInt());
  return out;
}

// Changes every kind of run state in the running engine.
Listener* Play(std::uint64_t seed) {
  GameState::gameState = GameState::State::Playing;
  GameState::FailReason = "OUT OF TIME";
  // Added, not assigned, so a total of exactly 25 later also shows that the engine started from 0.
  GameState::CollectedOriginalCoins += 25.0f;
  GameState::SetLevelAccuracy(0.5f);
  tb::SceneObject::Create("Config")->AddComponent<QZABTestGameConfig>();
  auto* listener = tb::SceneObject::Create("Listener")->AddComponent<Listener>();
  Messenger<>::AddListener("E", listener, &Listener::On);
  RandomGenerator::Instance().Seed(seed);
  return listener;
}

// Expects the start values of an engine in which nothing has run yet; call it before the test
// touches any state. The fail reason starts as "FAIL", not as an empty string.
void ExpectFresh() {
  EXPECT_EQ(GameState::gameState, GameState::State::None);
  EXPECT_EQ(GameState::FailReason.Get(), "FAIL");
  EXPECT_EQ(GameState::CollectedOriginalCoins, 0.0f);
  EXPECT_EQ(GameState::LevelAccuracy(), 0.0f);
  EXPECT_EQ(QZABTestGameConfig::Instance(), nullptr);
  EXPECT_EQ(MessengerInternal::ListenerCount("E"), 0);
}

TEST(RunStateTest, AnEngineAfterAnotherStartsAFreshRun) {
  std::vector<std::uint32_t> first;
  {
    // This engine is destroyed at the end of the block, before the next one is made, so anything
    // ExpectFresh found left over would have outlived its engine.
    tb::Engine engine;
    Play(7);
    first = Draws();
  }
  tb::Engine engine;
  ExpectFresh();
  RandomGenerator::Instance().Seed(7);
  EXPECT_EQ(Draws(), first) << "the same seed, the same stream from its start";
}

TEST(RunStateTest, TwoEnginesAliveAtOnceKeepTheirOwn) {
  tb::Engine a;
  Listener* inA = Play(7);
  QZABTestGameConfig* configA = QZABTestGameConfig::Instance();
  // Leaves a's stream one draw past its seed. The check after switching back relies on that: a's
  // next draw must be the second of the sequence, not the first again.
  const std::uint32_t firstOfSeven = RandomGenerator::Instance().NextUInt();

  // A newly constructed engine becomes the current one, so from here on the static calls reach b's
  // state although a is still alive.
  tb::Engine b;
  ExpectFresh();
  RandomGenerator::Instance().Seed(7);
  EXPECT_EQ(RandomGenerator::Instance().NextUInt(), firstOfSeven);
  GameState::gameState = GameState::State::Pause;
  // Uses the same event name as in a, but b has no listener for it, so nothing is heard.
  Messenger<>::Broadcast("E");
  EXPECT_EQ(inA->heard, 0) << "a's listener is in a's table";

  // Switching back must bring up all of a's state as it was left, untouched by the seed, state and
  // broadcast used in b.
  a.MakeCurrent();
  EXPECT_EQ(GameState::gameState, GameState::State::Playing);
  EXPECT_EQ(GameState::FailReason.Get(), "OUT OF TIME");
  EXPECT_EQ(GameState::CollectedOriginalCoins, 25.0f);
  EXPECT_EQ(QZABTestGameConfig::Instance(), configA);
  EXPECT_NE(RandomGenerator::Instance().NextUInt(), firstOfSeven) << "a's stream went on";
  Messenger<>::Broadcast("E");
  EXPECT_EQ(inA->heard, 1);

  // b kept its own Pause while a was running, and it still has no config because none was created
  // in it.
  b.MakeCurrent();
  EXPECT_EQ(GameState::gameState, GameState::State::Pause);
  EXPECT_EQ(QZABTestGameConfig::Instance(), nullptr);
}

}  // namespace
