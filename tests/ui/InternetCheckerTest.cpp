// The internet checker under the frame loop: idle until started, the first
// check after the delay, the 10 s and 1 s periods, a second start ignored,
// blocking off, a second checker removing itself, and no progress while the
// game is paused.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/ui/PopupTest.h"
#include "ui/QZPfUIInternetChecker.h"

namespace popuptest {
namespace {

// Tests switch the engine's reachability, start a checker made from its prefab and step to moments
// just before and after an expected check. StepTo measures from frame0, which a test sets right
// before InitializeWith, so its times include the start delay.
class InternetCheckerTest : public PopupTest {
 protected:
  QZPfUIInternetChecker* Make() {
    tb::SceneObject* o = engine->Instantiate("Prefabs/UI/QZPfUIInternetChecker");
    return o ? o->GetComponent<QZPfUIInternetChecker>() : nullptr;
  }
  // Steps to `seconds` since the test's start.
  void StepTo(double seconds) {
    // Works out the target frame and steps the difference, so rounding does not build up over
    // several calls. StepTo(15.9) goes to frame 1017 and StepTo(16.1) to frame 1030, 13 frames
    // further.
    Step(static_cast<int>(seconds * 64.0) - static_cast<int>(engine->time().frame) + frame0);
  }
  int frame0 = 0;
};

TEST_F(InternetCheckerTest, OfflineAtLaunchTheBlockShowsAfterTheDelayAndOnePeriod) {
  engine->SetInternetReachable(false);
  QZPfUIInternetChecker* checker = Make();
  ASSERT_EQ(QZPfUIInternetCheckerBase::Instance(), checker);
  frame0 = static_cast<int>(engine->time().frame);
  checker->InitializeWith(true, 15.0f);
  // Offline, the period is 1 s, so the first result comes at 15 + 1 = 16 s. The two steps bracket
  // that moment.
  StepTo(15.9);
  EXPECT_FALSE(checker->IsBlocking());
  StepTo(16.1);
  EXPECT_TRUE(checker->IsBlocking());
  engine->SetInternetReachable(true);
  StepTo(17.2);
  EXPECT_FALSE(checker->IsBlocking()) << "offline, it checks every second";
}

TEST_F(InternetCheckerTest, OnlineAtLaunchALossShowsAtTheNextTenSecondCheck) {
  QZPfUIInternetChecker* checker = Make();
  frame0 = static_cast<int>(engine->time().frame);
  checker->InitializeWith(true, 15.0f);
  StepTo(16.0);
  // The connection goes while a 10 s wait that began at 15 s is running. The loss does not shorten
  // it, so the block appears at 25 s; from then on the 1 s period applies and the block lifts at
  // 26 s.
  engine->SetInternetReachable(false);
  StepTo(24.9);
  EXPECT_FALSE(checker->IsBlocking());
  StepTo(25.1);
  EXPECT_TRUE(checker->IsBlocking());
  engine->SetInternetReachable(true);
  StepTo(26.2);
  EXPECT_FALSE(checker->IsBlocking());
}

TEST_F(InternetCheckerTest, OnlyTheFirstStartCountsAndBlockingOffIdlesForGood) {
  engine->SetInternetReachable(false);
  QZPfUIInternetChecker* checker = Make();
  checker->InitializeWith(false, 1.0f);
  checker->InitializeWith(true, 1.0f);
  // A checker that honoured the second start would block after 2 s, the delay plus one period,
  // well within these 5 s.
  StepSeconds(5.0);
  EXPECT_FALSE(checker->IsBlocking());
}

TEST_F(InternetCheckerTest, ItCountsScaledTimeSoAPauseHoldsItBack) {
  engine->SetInternetReachable(false);
  QZPfUIInternetChecker* checker = Make();
  checker->InitializeWith(true, 1.0f);
  tb::Time::Pause("settings");
  StepSeconds(5.0);
  EXPECT_FALSE(checker->IsBlocking());
  tb::Time::Resume("settings");
  // Delay and period need 2 s of scaled time together, and the 5 paused seconds added nothing to
  // it.
  StepSeconds(2.2);
  EXPECT_TRUE(checker->IsBlocking());
}

TEST_F(InternetCheckerTest, ASecondCheckerRemovesItselfAndTheFirstOutlivesSceneLoads) {
  QZPfUIInternetChecker* first = Make();
  // Held through a handle, because the object is destroyed during the next step and a raw pointer
  // could not tell.
  tb::Handle<tb::SceneObject> second(Make()->object());
  Step();
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_EQ(QZPfUIInternetCheckerBase::Instance(), first);
  ASSERT_TRUE(engine->LoadSceneNow("scene_boot"));
  EXPECT_EQ(QZPfUIInternetCheckerBase::Instance(), first);
}

TEST_F(InternetCheckerTest, ACheckerWithoutItsPanelNeitherRegistersNorBlocks) {
  tb::SceneObject* o = Spawn({{"name", "Bare"}, {"components", {{{"type", "QZPfUIInternetChecker"}}}}});
  auto* bare = o->GetComponent<QZPfUIInternetChecker>();
  engine->SetInternetReachable(false);
  // Without a delay, a complete checker would block after about 1 s offline; 3 s leave ample room.
  bare->InitializeWith(true, 0.0f);
  StepSeconds(3.0);
  EXPECT_FALSE(bare->IsBlocking());
}

}  // namespace
}  // namespace popuptest
