// The coin bursts: when a burst ends, where its coins land, a double show,
// durations of no time, a template without coins, the small burst's coin
// count, and a burst whose caller is hidden mid-flight.
#include <cmath>

#include "effects/QZPfUIEffectCoinCollected.h"
#include "effects/QZPfUIEffectCoinCollectedSmall.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/MyHelper.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

// Hosts a routine, as a screen that waits for a burst does.
class Host : public tb::Component {};

class CoinBurstTest : public EffectsTest {
 protected:
  QZPfUIEffectCoinCollected* Pop() { return pool->PopupUIEffectCoinCollected(nullptr); }
  // The wait of 0.02 s lasts whole frames: the first frame at or past it.
  static double FramedWait(double wait, double dt) { return std::ceil(wait / dt - 1e-9) * dt; }
};

// (N - 1) x 0.02 + 0.45 + the flight, each wait rounded up to whole frames.
TEST_F(CoinBurstTest, TwelveCoinsEndAfterTheLastFlightAndCutTheLabel) {
  for (double dt : {kFrame64, kFrame60}) {
    SCOPED_TRACE(dt);
    QZPfUIEffectCoinCollected* burst = Pop();
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->CoinCount(), 12);
    burst->ShowEffect(false, tb::Vec3(0.0f), true, 1500.0f);
    EXPECT_TRUE(burst->IsShowing());
    EXPECT_EQ(burst->label()->text(), "+ 1.5K");
    const double expected = 11 * FramedWait(0.02, dt) + FramedWait(0.95, dt);
    const double took = TimeUntil([&] { return !burst->object()->activeSelf(); }, dt);
    EXPECT_NEAR(took, expected, dt + 1e-6);
    EXPECT_FALSE(burst->IsShowing());
    EXPECT_FALSE(burst->label()->object()->activeSelf());  // the 1.7 s label is cut off
    for (int i = 0; i < burst->CoinCount(); ++i) {
      EXPECT_EQ(burst->Coin(i)->transform()->position(), burst->OriginalPosition(i) + tb::Vec3(0, 300, 0)) << i;
      EXPECT_FALSE(burst->Coin(i)->object()->activeSelf());
    }
    EXPECT_EQ(Idle(Kind::QZPfUIEffectCoinCollected), 1);
  }
}

TEST_F(CoinBurstTest, CoinsConvergeOnTheDestinationAndASecondShowDoesNothing) {
  QZPfUIEffectCoinCollected* burst = Pop();
  burst->set_DurationMove(1.0f);
  const tb::Vec3 counter(100, 1800, 0);
  burst->ShowEffect(true, counter, false, 0.0f);
  burst->ShowEffect(false, tb::Vec3(0.0f), true, 5.0f);
  EXPECT_FALSE(burst->label()->object()->activeSelf());
  TimeUntil([&] { return !burst->object()->activeSelf(); });
  for (int i = 0; i < burst->CoinCount(); ++i) EXPECT_EQ(burst->Coin(i)->transform()->position(), counter) << i;
  EXPECT_EQ(Idle(Kind::QZPfUIEffectCoinCollected), 1);
}

TEST_F(CoinBurstTest, DurationsOfNoTimeBecomeAHundredth) {
  QZPfUIEffectCoinCollected* burst = Pop();
  for (float bad : {0.0f, -1.0f}) {
    burst->set_DurationMove(bad);
    burst->set_DurationText(bad);
    EXPECT_EQ(burst->DurationMove(), 0.01f);
    EXPECT_EQ(burst->DurationText(), 0.01f);
  }
  // A new hand-out restores the defaults.
  pool->ReturnUIEffectCoinCollected(burst);
  burst = Pop();
  EXPECT_EQ(burst->DurationMove(), 0.5f);
  EXPECT_EQ(burst->DurationText(), 1.7f);
}

TEST_F(CoinBurstTest, ATemplateWithoutCoinsEndsAtOnce) {
  auto* burst = SpawnComponent<QZPfUIEffectCoinCollected>(R"({"name": "Empty", "layer": 5,
      "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "QZPfUIEffectCoinCollected", "_imageRoot": {"ref": "Empty/Root"}, "_textCoin": {"ref": "Empty/Text"}}],
      "children": [{"name": "Root", "components": [{"type": "RectTransform"}]},
                   {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "RichText"}]}]})");
  ASSERT_NE(burst, nullptr);
  burst->ShowEffect(true, tb::Vec3(0.0f), true, 1.0f);
  EXPECT_FALSE(burst->object()->activeSelf());
  EXPECT_EQ(Idle(Kind::QZPfUIEffectCoinCollected), 1);
}

// The caller runs the burst on its own object; hiding it mid-flight still
// hands the burst back, stopped and hidden, not lost to the pool.
TEST_F(CoinBurstTest, ABurstWhoseCallerIsHiddenGoesBackToItsPool) {
  tb::SceneObject* screen = tb::SceneObject::Create("Screen");
  Host* host = screen->AddComponent<Host>();
  QZPfUIEffectCoinCollected* burst = Pop();
  host->StartRoutine(burst->CoroutineShowEffect(true, {100, 1800, 0}, true, 10.0f));
  Advance(0.6);
  ASSERT_TRUE(burst->IsShowing());
  screen->SetActive(false);
  EXPECT_FALSE(burst->object()->activeSelf());
  EXPECT_FALSE(burst->IsShowing());
  EXPECT_EQ(Idle(Kind::QZPfUIEffectCoinCollected), 1);
  for (int i = 0; i < burst->CoinCount(); ++i) {
    EXPECT_FALSE(tb::IsTweening(burst->Coin(i)->transform())) << i;
    EXPECT_FALSE(burst->Coin(i)->object()->activeSelf()) << i;
  }
  // The next burst runs whole.
  QZPfUIEffectCoinCollected* again = Pop();
  ASSERT_EQ(again, burst);
  again->ShowEffect(false, tb::Vec3(0.0f), false, 0.0f);
  EXPECT_TRUE(again->IsShowing());
  TimeUntil([&] { return !again->object()->activeSelf(); });
  EXPECT_EQ(Idle(Kind::QZPfUIEffectCoinCollected), 1);
}

// The run may end in the middle of shows run by their callers and by themselves.
TEST_F(CoinBurstTest, TheRunCanEndMidBurst) {
  tb::SceneObject* screen = tb::SceneObject::Create("Screen");
  Host* host = screen->AddComponent<Host>();
  host->StartRoutine(Pop()->CoroutineShowEffect(true, {100, 1800, 0}, true, 10.0f));
  Pop()->ShowEffect(false, tb::Vec3(0.0f), true, 10.0f);
  Advance(0.3);
  engine.reset();
}

// A caller that waits for the burst goes on when it ends.
TEST_F(CoinBurstTest, ACallerWaitsForTheBurst) {
  tb::SceneObject* screen = tb::SceneObject::Create("Screen");
  Host* host = screen->AddComponent<Host>();
  QZPfUIEffectCoinCollected* burst = Pop();
  bool after = false;
  host->StartRoutine([](QZPfUIEffectCoinCollected* b, bool& done) -> tb::Routine {
    co_await tb::RoutineHandle(b->StartRoutine(b->CoroutineShowEffect(false, tb::Vec3(0.0f), false, 0.0f)));
    done = true;
  }(burst, after));
  TimeUntil([&] { return !burst->object()->activeSelf(); });
  EXPECT_TRUE(after);
}

TEST_F(CoinBurstTest, TheSmallBurstShowsAtMostTheCoinsAskedFor) {
  auto* small = pool->PopupUIEffectCoinCollected2(nullptr);
  ASSERT_NE(small, nullptr);
  ASSERT_EQ(small->CoinCount(), 10);
  EXPECT_EQ(small->EffectBasePositionInCanvas(), tb::Vec3(540, 960, 0));
  EXPECT_EQ(small->EffectDestinationPositionInCanvas(), tb::Vec3(540, 1248, 0));
  small->StartRoutine(small->CoroutineShowEffect(true, 3));
  int shown = 0;
  for (int i = 0; i < small->CoinCount(); ++i) shown += small->Coin(i)->object()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(small->label()->text(), "+ 3");
  TimeUntil([&] { return !small->object()->activeSelf(); });
  // On a 1080 x 1920 screen canvas units are pixels: every coin lands on the destination.
  int landed = 0;
  for (int i = 0; i < small->CoinCount(); ++i)
    if (small->Coin(i)->transform()->position() == tb::Vec3(540, 1248, 0)) ++landed;
  EXPECT_EQ(landed, 3);
  EXPECT_EQ(Idle(Kind::QZPfUIEffectCoinCollectedSmall), 1);
}

// Canvas units become pixels on any screen, so the coins land on the point meant.
TEST_F(CoinBurstTest, TheSmallBurstLandsOnItsCanvasPointOnATallerScreen) {
  engine->SetScreenSize(1080, 2400);
  auto* small = pool->PopupUIEffectCoinCollected2(nullptr);
  tb::Canvas::ForceUpdateCanvases();
  small->SetEffectDestinationInCanvas({540, 1500, 0});
  // Started inside a frame, as the game does, so its flight has ended when the burst returns.
  engine->Invoke(0, [small] { small->StartRoutine(small->CoroutineShowEffect(false, 1)); });
  TimeUntil([&] { return !small->object()->activeSelf(); });
  const tb::Vec2 canvas = MyHelper::GetCanvasSize(MyHelper::FindCanvasOf(small->transform()));
  const tb::Vec3 landed = small->Coin(0)->transform()->position();
  EXPECT_NEAR(landed.x, 540 * 1080 / canvas.x, 1e-3f);
  EXPECT_NEAR(landed.y, 1500 * 2400 / canvas.y, 1e-3f);
}

}  // namespace
}  // namespace effectstest
