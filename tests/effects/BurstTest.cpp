// The pooled particle bursts: when each member returns itself, a clean
// hand-out, a missing particle system, a double start, paused time, and the
// generic base effect.
#include "effects/PfEffectBase.h"
#include "effects/QZPfEffectBlockPieceMerged.h"
#include "effects/QZPfEffectBurst.h"
#include "effects/QZPfEffectCharacterLevelUpgraded.h"
#include "effects/QZPfEffectLevelFailed1.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

using Rule = QZPfEffectBurst::ReturnRule;

// A pooled burst kind and whether its start heeds autoDestroy. The test passes true to the kinds
// that do not and expects them to behave as if it were true.
struct Member {
  Kind kind;
  bool takesArgument;
};

// A new burst kind needs a row here to be covered by the return test. The two false rows are the
// classes whose own StartEffect is called without an argument further down.
constexpr Member kMembers[] = {
    {Kind::QZPfEffectBlockPartAdded, true},
    {Kind::QZPfEffectBlockPartCreated, true},
    {Kind::QZPfEffectBlockPieceMerged, true},
    {Kind::QZPfEffectBulletDestroy, true},
    {Kind::QZPfEffectBulletFired, true},
    {Kind::QZPfEffectCharacterLevelUpgraded, false},
    {Kind::QZPfEffectCloudExplosion, true},
    {Kind::QZPfEffectCloudExplosionOnce, true},
    {Kind::QZPfEffectLevelFailed1, false},
    {Kind::QZPfEffectLevelSucceeded1, true},
    {Kind::QZPfEffectShootCar, true},
    {Kind::QZPfEffectSuccessConfettiBlast, true},
    {Kind::QZPfEffectSuccessConfettiDirectional, true},
};

// The expected outcome, worked out apart from the burst's own code. For a looping system started
// with autoDestroy true, AutoDestroyUnlessLooping gives false while AutoDestroy gives true; with
// autoDestroy false, UnlessLooping still returns a system that does not loop.
bool Returns(Rule rule, bool looping, bool autoDestroy) {
  switch (rule) {
    case Rule::AutoDestroyUnlessLooping:
      return autoDestroy && !looping;
    case Rule::AutoDestroy:
      return autoDestroy;
    case Rule::UnlessLooping:
      return !looping;
    case Rule::Always:
      return true;
  }
  // Reached only by a value outside the cases above; it gives every path a result.
  return false;
}

class BurstTest : public EffectsTest {
 protected:
  // Pops through the common base class, so one loop can run over kinds of different concrete
  // classes.
  QZPfEffectBurst* Pop(Kind kind) { return pool->_Popup<QZPfEffectBurst>(kind, nullptr); }
};

// Every member x loop x autoDestroy: back in its pool at duration + 0.2 s, or never.
TEST_F(BurstTest, EachMemberReturnsByItsRuleAtDurationPlusTwoTenths) {
  // 1.2 s is 76.8 frames at 1/64, so the 77th is the first one past it; at 1/60 it is 72 frames
  // exactly. The order must match the list of dt values in the loop below.
  const int expectedFraming[] = {77, 72};  // the first frame at or past 1.2 s at 1/64 and at 1/60
  int f = 0;
  for (double dt : {kFrame64, kFrame60}) {
    for (const Member& m : kMembers)
      for (bool looping : {false, true})
        for (bool autoDestroy : {false, true}) {
          SCOPED_TRACE(testing::Message() << ResourceLoader::NameOf(m.kind) << " loop " << looping << " auto "
                                          << autoDestroy << " dt " << dt);
          QZPfEffectBurst* burst = Pop(m.kind);
          ASSERT_NE(burst, nullptr);
          // The same pooled object comes back on the next pass, so duration and loop are set anew
          // each time, before the start.
          burst->particle()->duration = 1.0f;
          burst->particle()->loop = looping;
          // The members without an argument ignore it.
          burst->StartEffect(m.takesArgument ? autoDestroy : true);
          EXPECT_TRUE(burst->particle()->isPlaying());
          const bool returns = Returns(burst->rule(), looping, m.takesArgument ? autoDestroy : true);
          const tb::Handle<tb::SceneObject> o(burst->object());
          // Stops one frame short: at 1/64 that is 76 frames or 1.1875 s, when the burst must
          // still be out. The single step after it reaches 1.203 s, and only there may it go back.
          engine->StepFrames(expectedFraming[f] - 1, dt);
          EXPECT_TRUE(o->activeSelf());
          engine->Step(dt);
          EXPECT_EQ(!o->activeSelf(), returns);
          if (!returns) {
            // 120 frames are 1.875 s or 2 s, longer than a whole further wait of 1.2 s, which
            // tells a burst that stays out from one that is merely late.
            engine->StepFrames(120, dt);
            EXPECT_TRUE(o->activeSelf());
            pool->_Return(burst, m.kind);  // its owner hands it back
          }
          // Holds on each of the eight passes of a kind: the pop took the burst given back before,
          // and it went back once. A pop that made a new one would leave two idle.
          EXPECT_EQ(Idle(m.kind), 1);
          EXPECT_FALSE(burst->particle()->isPlaying());
        }
    ++f;
  }
}

TEST_F(BurstTest, ARepopHandsOutTheSameBurstStoppedClearedAndAtTheOrigin) {
  auto* merged = pool->PopupEffectBlockPieceMerged(nullptr);
  ASSERT_NE(merged, nullptr);
  // Position, rotation and scale all leave their defaults, so a reset that skipped one of them
  // would show below.
  merged->transform()->set_position({3, 4, 5});
  merged->transform()->set_eulerAngles({0, 90, 0});
  merged->transform()->set_localScale(tb::Vec3(2.0f));
  merged->StartEffect(true);
  Advance(0.5);
  EXPECT_GT(merged->particle()->particleCount(), 0);
  // The duration is the template's own here, so the 1.5 s in total must cover it plus 0.2 s; a
  // template longer than about 1.3 s would fail the next line.
  Advance(1.0);
  ASSERT_EQ(Idle(Kind::QZPfEffectBlockPieceMerged), 1);
  // Particles still alive at the return vanish with the object.
  auto* again = pool->PopupEffectBlockPieceMerged(nullptr);
  EXPECT_EQ(again, merged);
  EXPECT_FALSE(again->IsPlaying());
  EXPECT_EQ(again->particle()->particleCount(), 0);
  EXPECT_EQ(again->transform()->position(), tb::Vec3(0.0f));
  EXPECT_EQ(again->transform()->rotation(), tb::Quat(1, 0, 0, 0));
  EXPECT_EQ(again->transform()->localScale(), tb::Vec3(1.0f));
}

TEST_F(BurstTest, ACycleOfNoTimeStillWaitsTwoTenths) {
  QZPfEffectBurst* burst = Pop(Kind::QZPfEffectBlockPartAdded);
  burst->particle()->duration = 0.0f;
  burst->StartEffect(true);
  const double took = TimeUntil([&] { return !burst->object()->activeSelf(); });
  // The return falls on a frame, hence the tolerance of one: 0.2 s is 12.8 frames of 1/64, so it
  // comes on the 13th, at about 0.203 s.
  EXPECT_NEAR(took, 0.2, kFrame64);
}

// No particle system: nothing plays, and a due return happens at once instead of never.
TEST_F(BurstTest, WithoutAParticleSystemADueReturnHappensAtOnce) {
  auto* merged = pool->PopupEffectBlockPieceMerged(nullptr);
  // The system has to be gone before the start that follows, with no frame in between.
  tb::DestroyImmediate(merged->particle());
  merged->StartEffect(false);
  EXPECT_TRUE(merged->object()->activeSelf());
  EXPECT_FALSE(merged->IsPlaying());
  // No frame is stepped after this start, so the checks below see a return made within the call
  // itself.
  merged->StartEffect(true);
  EXPECT_FALSE(merged->object()->activeSelf());
  EXPECT_EQ(Idle(Kind::QZPfEffectBlockPieceMerged), 1);

  auto* failed = pool->PopupEffectLevelFailed1(nullptr);
  tb::DestroyImmediate(failed->particle());
  failed->StartEffect();
  EXPECT_EQ(Idle(Kind::QZPfEffectLevelFailed1), 1);
}

// A second start replaces the pending return: one return, timed from the second start.
TEST_F(BurstTest, StartingTwiceReturnsOnce) {
  auto* merged = pool->PopupEffectBlockPieceMerged(nullptr);
  merged->particle()->duration = 1.0f;
  merged->StartEffect(true);
  Advance(0.5);
  merged->StartEffect(true);
  // Timed from the second start. Had the first start's return survived, the burst would be gone
  // after 0.7 s, as 0.5 s of its 1.2 s had already passed.
  const double took = TimeUntil([&] { return !merged->object()->activeSelf(); });
  EXPECT_NEAR(took, 1.2, kFrame64);
  // Gives a left-over second return time to fire before the idle count is read. A burst pooled
  // twice could be handed to both pops below.
  Advance(1.0);
  EXPECT_EQ(Idle(Kind::QZPfEffectBlockPieceMerged), 1);
  // Two users would otherwise share it.
  auto* a = pool->PopupEffectBlockPieceMerged(nullptr);
  auto* b = pool->PopupEffectBlockPieceMerged(nullptr);
  EXPECT_NE(a, b);
}

TEST_F(BurstTest, PausedTimeFreezesTheReturn) {
  auto* upgraded = pool->PopupEffectCharacterLevelUpgraded(nullptr);
  upgraded->particle()->duration = 1.0f;
  upgraded->StartEffect();
  Advance(0.6);
  tb::Time::Pause("ad");
  Advance(5.0);
  EXPECT_TRUE(upgraded->object()->activeSelf());
  EXPECT_TRUE(upgraded->particle()->isPlaying());
  tb::Time::Resume("ad");
  // Half of the 1.2 s ran before the pause, so 0.6 s remain. A wait that counted paused time would
  // have ended during the 5 s, and one that began again would take 1.2 s.
  const double took = TimeUntil([&] { return !upgraded->object()->activeSelf(); });
  EXPECT_NEAR(took, 0.6, kFrame64);
}

// The base effect keeps the cycle duration it read when created.
TEST_F(BurstTest, BaseEffectUsesTheDurationReadAtCreationPlusATenth) {
  // The system loops, yet the base effect is still expected to return: its wait does not depend on
  // the loop flag.
  auto* effect = SpawnComponent<PfEffectBase>(R"({"name": "Base", "components": [
      {"type": "ParticleSystem", "duration": 1.0, "loop": true, "playOnAwake": false},
      {"type": "PfEffectBase", "_particle": {"ref": "Base"}}]})");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->effectDuration(), 1.0f);
  // Changed after creation and therefore without effect: the return comes at 1.0 + 0.1 s, not at
  // 3.1 s.
  effect->GetComponent<tb::ParticleSystem>()->duration = 3.0f;
  effect->StartEffect();
  const double took = TimeUntil([&] { return !effect->object()->activeSelf(); });
  EXPECT_NEAR(took, 1.1, kFrame64);
  // Spawned from JSON and not popped, it still ends up under the pool's object.
  EXPECT_EQ(effect->object()->parent(), pool->object());
}

}  // namespace
}  // namespace effectstest
