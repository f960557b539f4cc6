// The pooled confirm popups from their templates: the mini-game popup goes
// back to its pool before its callback runs and a new hand-out starts with
// none; the new-worker popup is handed out hidden, shows with its scale-in,
// closes on Confirm, and hands its preview back to the pool.
#include "managers/ObjectPoolManager.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPf3DIn2D.h"
#include "ui/QZPfUIConfirmMinigame.h"
#include "ui/QZPfUINewWorker.h"

namespace uitest {
namespace {

using ConfirmPopupTest = UITest;
using Kind = ResourceLoader::PrefabKind;

// Checks the confirm and new-worker popups through the object pool, tapping their buttons on
// screen and stepping frames until the click has run its course. The pool's idle count tells
// whether a popup or its preview has gone back. Popping again yields the same instance, so the
// tests can see which callbacks and references were cleared. Callbacks are expected to run after
// the return, and one of them may pop the popup again.
TEST_F(ConfirmPopupTest, PlayAndExitReturnThePopupBeforeTheirCallbacks) {
  for (bool play : {true, false}) {
    SCOPED_TRACE(play ? "Play" : "Exit");
    auto* popup = pool->PopupUIConfirmMinigame(canvas->transform());
    ASSERT_NE(popup, nullptr);
    popup->SetRewardMoney(2500.0f);
    popup->ShowUI(true, true);
    int raised = 0;
    bool idleWhenRaised = false;
    tb::Callback<> cb([&] {
      ++raised;
      // The count is taken inside the callback, because only there does it show that the popup was
      // already idle when the action ran.
      idleWhenRaised = Idle(Kind::QZPfUIConfirmMinigame) == 1;
    });
    (play ? popup->OnButtonPlay : popup->OnButtonExit) = cb;
    // 70 frames are about 1.09 s, a little more than the scale-in needs, so the tap meets a button
    // at full size.
    engine->StepFrames(70, kFrame64);  // the scale-in is over
    EXPECT_EQ(popup->pivot()->localScale(), tb::Vec3(1.0f));
    TapAt(play ? popup->playButton()->button()->normalFace() : popup->exitButton()->button()->normalFace());
    engine->StepFrames(20, kFrame64);  // the buttons' scale effect
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(idleWhenRaised);
    auto* again = pool->PopupUIConfirmMinigame(canvas->transform());
    EXPECT_EQ(again, popup);
    EXPECT_FALSE(again->OnButtonPlay);
    EXPECT_FALSE(again->OnButtonExit);
    EXPECT_TRUE(again->object()->activeSelf());
    // Handed back so that the next pass starts with no popup left out.
    pool->ReturnUIConfirmMinigame(again);
  }
}

TEST_F(ConfirmPopupTest, ACallbackThatPopsThePopupAgainStillRuns) {
  auto* popup = pool->PopupUIConfirmMinigame(canvas->transform());
  ASSERT_NE(popup, nullptr);
  QZPfUIConfirmMinigame* second = nullptr;
  int runs = 0;
  // Popping again inside the action resets the popup, callbacks included, while its own click is
  // still being handled. The action therefore has to survive that reset. Getting the same instance
  // back shows that the return came first.
  popup->OnButtonPlay = tb::Callback<>([&] {
    ++runs;
    second = pool->PopupUIConfirmMinigame(canvas->transform());
  });
  TapAt(popup->playButton()->button()->normalFace());
  engine->StepFrames(20, kFrame64);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(second, popup);
}

TEST_F(ConfirmPopupTest, TheNewWorkerIsPoppedHiddenAndConfirmReturnsIt) {
  auto* popup = pool->PopupUINewWorker(canvas->transform());
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->pivot()->object()->activeSelf());
  auto* preview = pool->Popup3DIn2D(canvas->transform());
  ASSERT_NE(preview, nullptr);
  // From here the popup holds the preview and gives it back when it is itself returned, so the
  // test never returns it.
  popup->Set3DObject(preview);
  popup->ShowUI(true, true);
  // Two frames are enough to start the scale-in but not to end it, so the scale must be below 1.
  engine->StepFrames(2, kFrame64);
  EXPECT_LT(popup->pivot()->localScale().x, 1.0f) << "scaling in";
  popup->Enable1MoreButton(false);
  TapAt(popup->adButton()->button()->normalFace());
  engine->StepFrames(20, kFrame64);
  EXPECT_EQ(Idle(Kind::QZPfUINewWorker), 0) << "the ad button does nothing";
  TapAt(popup->confirmButton()->button()->normalFace());
  engine->StepFrames(20, kFrame64);
  EXPECT_EQ(Idle(Kind::QZPfUINewWorker), 1);
  auto* again = pool->PopupUINewWorker(canvas->transform());
  // The reused popup must not keep pointing at the old preview, which now lies idle in its own
  // pool and could be handed to someone else.
  EXPECT_EQ(again->preview(), nullptr);
  EXPECT_EQ(Idle(Kind::QZPf3DIn2D), 1) << "the preview went back to its pool";
}

TEST_F(ConfirmPopupTest, TheHolderHangsModelsUnderItsAnchor) {
  auto* holder = pool->Popup3DIn2D(nullptr);
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder->GetRootOf3DObject(), holder->transform());
  EXPECT_EQ(holder->GetRootOf3DObject()->parent(), holder->transform());
  // Without an anchor wired, the holder falls back to its own transform, so callers always get a
  // parent for their model.
  auto* bare = SpawnComponent<QZPf3DIn2D>(R"({"name": "Bare", "components": [{"type": "QZPf3DIn2D"}]})");
  EXPECT_EQ(bare->GetRootOf3DObject(), bare->transform());
}

}  // namespace
}  // namespace uitest
