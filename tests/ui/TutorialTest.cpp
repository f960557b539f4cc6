// The tutorial base and its overlays under the frame loop: hidden or started
// at creation, the stop by time and by a new press, the pause holds that
// never resume over another pauser, the tap hint's single start and its stop
// callback on return, and the reverse mask's zoom at time scale 0 and its tap.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/ui/PopupTest.h"
#include "ui/QZPfUITutorialReverseMask.h"
#include "ui/QZPfUITutorialSwipe.h"
#include "ui/QZPfUITutorialTap.h"
#include "ui/TutorialBase.h"

namespace popuptest {
namespace {

class TutorialTest : public PopupTest {
 protected:
  // Takes the options by value, so adding the type does not touch the caller's object. Options
  // left out keep the component's defaults.
  TutorialBase* Plain(tb::Json options) {
    options["type"] = "TutorialBase";
    tb::SceneObject* o = Spawn({{"name", "Tutorial"}, {"components", {options}}});
    return o ? o->GetComponent<TutorialBase>() : nullptr;
  }
  // Leaves the pointer down until Release. The frame that follows lets the tutorial see the press
  // as one that has just begun.
  void Press() {
    Input().Press(tb::Vec2(10.0f, 10.0f));
    Step();
  }
  void Release() {
    Input().Release();
    Step();
  }
};

TEST_F(TutorialTest, APlainTutorialIsHiddenAtCreationUnlessItStartsByItself) {
  TutorialBase* hidden = Plain({});
  EXPECT_FALSE(hidden->IsVisible());
  EXPECT_FALSE(hidden->IsStarted());
  TutorialBase* automatic = Plain({{"_autoStartTutorial", true}});
  // With automatic start the object stays visible from creation, but the start itself waits for
  // the first frame.
  EXPECT_TRUE(automatic->IsVisible());
  EXPECT_FALSE(automatic->IsStarted());
  Step();
  EXPECT_TRUE(automatic->IsStarted());
  EXPECT_TRUE(automatic->IsVisible());
}

// A frame length and the frame count at which the tutorial must stop. 1/64 s has an exact binary
// form, so 128 frames add up to exactly 2 s and the last of them stops it.
struct StopByTime {
  double frame;
  int framesToStop;  // 0: never within 300 frames
  bool paused;
};
class TutorialStopByTimeTest : public TutorialTest, public ::testing::WithParamInterface<StopByTime> {};

TEST_P(TutorialStopByTimeTest, ItStopsInTheFirstFrameThatReachesItsTime) {
  // Stopping on a press is switched off, so time is the only thing that can end it.
  TutorialBase* t = Plain({{"_autoDestroyTime", 2.0}, {"_destroyOnMouseTouch", false}});
  // Under a pause the time does not add up. The limit of 300 frames is about 4.7 s at 1/64 s, well
  // past the 2 s, so reaching it means the tutorial would not stop.
  if (GetParam().paused) tb::Time::Pause("advert");
  t->StartTutorial();
  int frames = 0;
  while (t->IsStarted() && frames < 300) {
    Step(1, GetParam().frame);
    ++frames;
  }
  // A tutorial that is still running counts as 0, the table's value for never.
  EXPECT_EQ(t->IsStarted() ? 0 : frames, GetParam().framesToStop);
  EXPECT_EQ(t->IsVisible(), GetParam().framesToStop == 0);
}

// At 1/60 s the float sum of 120 frames falls just short of 2 s, so the 121st stops it.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialStopByTimeTest,
                         ::testing::Values(StopByTime{1.0 / 64.0, 128, false}, StopByTime{1.0 / 60.0, 121, false},
                                           StopByTime{1.0 / 64.0, 0, true}));

TEST_F(TutorialTest, OnlyAPressThatBeginsWhileItRunsStopsIt) {
  TutorialBase* t = Plain({});
  // The press begins before the start and is still held during the five frames, so neither the
  // hold nor the later release may stop the tutorial.
  Press();
  t->StartTutorial();
  Step(5);
  EXPECT_TRUE(t->IsStarted());
  Release();
  EXPECT_TRUE(t->IsStarted());
  Press();
  EXPECT_FALSE(t->IsStarted());
  EXPECT_FALSE(t->IsVisible());
}

TEST_F(TutorialTest, ItsPauseIsItsOwnHold) {
  TutorialBase* t = Plain({{"_pauseTime", true}});
  EXPECT_FALSE(tb::Time::Paused());  // hidden at creation
  t->StartTutorial();
  EXPECT_TRUE(tb::Time::Paused());
  t->StopTutorial();
  EXPECT_FALSE(tb::Time::Paused());
  // Another pauser takes its hold first. A full start and stop must then remove only the
  // tutorial's own hold.
  tb::Time::Pause("settings");
  t->StartTutorial();
  t->StopTutorial();
  EXPECT_TRUE(tb::Time::Paused()) << "the settings panel still pauses the game";
  tb::Time::Resume("settings");
  t->StartTutorial();
  // Destroyed while running and never stopped by a call. Its hold must go with it, or the game
  // would stay paused with nobody left to resume it. The frame lets the destruction take place.
  tb::Destroy(t->object());
  Step();
  EXPECT_FALSE(tb::Time::Paused());
}

TEST_F(TutorialTest, TheTapHintStartsOnceAndItsReturnCallsTheStopOnce) {
  QZPfUITutorialTap* tap = Pool().PopupUITutorialTapFast(nullptr);
  ASSERT_NE(tap, nullptr);
  // Unlike a plain tutorial, a hint from the pool is visible before it starts.
  EXPECT_TRUE(tap->IsVisible());
  EXPECT_FALSE(tap->IsStarted());
  int stops = 0;
  tap->SetOnTutorialStop([&] { ++stops; });
  tap->StartTutorial();
  // The second start must change nothing: the return below still reports a single stop.
  tap->StartTutorial();
  Step();
  auto* flipBook = tap->object()->GetComponentInChildren<QZUISpriteAnimation>();
  ASSERT_NE(flipBook, nullptr);
  EXPECT_TRUE(flipBook->IsPlaying());
  // Returning a running hint stops it first, which calls the callback and halts the flip book.
  Pool().ReturnUITutorialTapFast(tap);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(flipBook->IsPlaying());

  QZPfUITutorialTap* again = Pool().PopupUITutorialTapFast(nullptr);
  // The check for a forgotten callback means something only if the pool hands out the same object
  // again.
  ASSERT_EQ(again, tap);
  again->StartTutorial();
  again->StopTutorial();
  Pool().ReturnUITutorialTapFast(again);
  EXPECT_EQ(stops, 1) << "the callback went with the first return";
}

TEST_F(TutorialTest, AStopCallbackMayReturnItsOwnHint) {
  QZPfUITutorialTap* tap = Pool().PopupUITutorialTapFast(nullptr);
  int stops = 0;
  // The callback returns the hint while its stop is still under way, and a return stops the hint
  // in its turn. The count of one shows that this inner stop does not call back again.
  tap->SetOnTutorialStop([&] {
    ++stops;
    Pool().ReturnUITutorialTapFast(tap);
  });
  tap->StartTutorial();
  Press();  // stops it: the callback hands it back
  EXPECT_EQ(stops, 1);
  // One idle hint means that it entered the pool once, despite the stop and the return being
  // nested.
  EXPECT_EQ(Pool().IdleCount(ResourceLoader::PrefabKind::QZPfUITutorialTapFast), 1);
}

TEST_F(TutorialTest, TheSwipeHintStopsOnceAndForgetsItsCallbackOnReturn) {
  QZPfUITutorialSwipe* swipe = Pool().PopupUITutorialRotateBlock(nullptr);
  ASSERT_NE(swipe, nullptr);
  int stops = 0;
  swipe->SetOnTutorialStop([&] { ++stops; });
  // A stop before the start is ignored and does not use up the callback, which still runs for the
  // real stop when the hint is returned.
  swipe->StopTutorial();
  EXPECT_EQ(stops, 0);
  swipe->StartTutorial();
  Pool().ReturnUITutorialRotateBlock(swipe);
  EXPECT_EQ(stops, 1);
}

class ReverseMaskTest : public TutorialTest {
 protected:
  QZPfUITutorialReverseMask* Make() {
    QZPfUITutorialReverseMask* mask = Pool().CreateUITutorialReverseMask(nullptr);
    EXPECT_NE(mask, nullptr);
    return mask;
  }
};

TEST_F(ReverseMaskTest, TheHoleZoomsInAtTimeScaleZeroAndATapDestroysTheMaskAndItsHold) {
  QZPfUITutorialReverseMask* mask = Make();
  ASSERT_TRUE(mask->HasParts());
  // The same point is expected back from GetUnmaskScreenPosition once the zoom has ended.
  const tb::Vec3 buttonCentre(300.0f, 500.0f, 0.0f);
  mask->SetUnmaskPositionInCanvas(buttonCentre);
  int taps = 0;
  mask->OnTutorialButtonClicked = [&] { ++taps; };
  mask->SetPauseTime(true);
  mask->StartEffect();
  EXPECT_TRUE(tb::Time::Paused());
  // The hole starts at five times its size and shrinks to 1.
  EXPECT_FLOAT_EQ(mask->Hole()->localScale().x, 5.0f);
  Step();
  EXPECT_FALSE(mask->IsHandShown());
  tb::Vec3 hole;
  // The function returns false while the hole is still moving, so a caller must check the result
  // before using the point.
  EXPECT_FALSE(mask->GetUnmaskScreenPosition(hole)) << "not before the zoom has ended";
  // The mask itself has paused the game, so the zoom can finish only if it runs on unscaled time.
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(mask->Hole()->localScale().x, 1.0f);
  EXPECT_TRUE(mask->IsHandShown());
  // Started covers just the zoom. The mask stays up afterwards, shows the hand and waits for the
  // tap.
  EXPECT_FALSE(mask->IsStarted());
  ASSERT_TRUE(mask->GetUnmaskScreenPosition(hole));
  EXPECT_EQ(hole, buttonCentre);

  // The tap destroys the mask, so its pointer must not be used afterwards; the handle can still
  // tell that the object is gone.
  tb::Handle<tb::SceneObject> object(mask->object());
  Tap(mask->Hole()->object()->GetComponent<tb::Button>());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_FALSE(tb::Time::Paused());
}

TEST_F(ReverseMaskTest, ItsResumeLeavesAnotherPauserAlone) {
  tb::Time::Pause("advert");
  QZPfUITutorialReverseMask* mask = Make();
  mask->SetPauseTime(true);
  mask->SetPauseTime(false);
  EXPECT_TRUE(tb::Time::Paused());
  mask->SetPauseTime(true);
  // No click action is set here. The click still has to end the mask and its hold, while the
  // advert's hold keeps the game paused.
  mask->_OnButtonClicked();
  Step();
  EXPECT_TRUE(tb::Time::Paused());
  tb::Time::Resume("advert");
  EXPECT_FALSE(tb::Time::Paused());
}

TEST_F(ReverseMaskTest, TheHandTurnsOverOnceAndBack) {
  QZPfUITutorialReverseMask* mask = Make();
  tb::Transform* hand = mask->Hole()->Find("Hand");
  mask->SetHandReverse(true);
  // Turned twice on purpose: the flag sets a side and does not add a turn. Two added half turns
  // would make 360 degrees, which is facing forward again.
  mask->SetHandReverse(true);
  EXPECT_NEAR(hand->localEulerAngles().y, 180.0f, 1e-3f);
  mask->SetHandReverse(false);
  EXPECT_NEAR(hand->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(ReverseMaskTest, TheDescriptionAndHoleFollowTheCaller) {
  QZPfUITutorialReverseMask* mask = Make();
  mask->SetTutorialDescription("Boost income level for free");
  EXPECT_EQ(mask->object()->transform()->Find("Description")->object()->GetComponent<tb::RichText>()->text(),
            "Boost income level for free");
  mask->SetUnmaskSize(tb::Vec2(100.0f, 80.0f));
  EXPECT_EQ(mask->Hole()->sizeDelta(), tb::Vec2(100.0f, 80.0f));
  // A world position needs a camera to become a screen position, so the camera has to exist before
  // the call. With it the world's origin falls on (540, 960).
  MakeCamera();
  mask->SetUnmaskPositionInWorld(tb::Vec3(0.0f, 0.0f, 0.0f));
  EXPECT_NEAR(mask->Hole()->position().x, 540.0f, 0.01f);
  EXPECT_NEAR(mask->Hole()->position().y, 960.0f, 0.01f);
}

TEST_F(ReverseMaskTest, AMaskWithoutItsHoleStaysInert) {
  // Only the component is spawned, with no hole, hand or button beneath it.
  tb::SceneObject* o = Spawn({{"name", "Broken"}, {"components", {{{"type", "QZPfUITutorialReverseMask"}}}}});
  auto* mask = o->GetComponent<QZPfUITutorialReverseMask>();
  EXPECT_FALSE(mask->HasParts());
  // After HasParts there is nothing left to compare: the test passes if each call, the frames and
  // the return to the pool run through without touching a missing part.
  mask->StartEffect();
  mask->SetHandReverse(true);
  mask->SetUnmaskPositionInCanvas(tb::Vec3(1.0f));
  Step(3);
  mask->ObjectReturned();
}

}  // namespace
}  // namespace popuptest
