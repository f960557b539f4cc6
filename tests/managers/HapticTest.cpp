// The vibration manager: impacts muted by the options archive, periodic
// modes advanced in scaled time, timed modes stopped by the hub.
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

using Impact = tb::HapticImpact;

// Drives the vibration manager through a hub and reads back the impacts from the device's record.
// Time passes through Step, whose default frame is 1/64 s, so periods and durations turn into
// exact frame numbers. A periodic mode pulses once the time passed exceeds its period and carries
// the remainder over: 0.5 s gives frames 33, 65 and 97.
class HapticTest : public ManagersTest {
 protected:
  HapticTest() {
    hub = MakeHub();
    haptic = hub->Haptic();
  }
  tb::Haptics& Device() { return engine->System<tb::Haptics>(); }
  // Frames (of the device's record) on which an impact came.
  std::vector<std::uint64_t> Frames(Impact impact) {
    std::vector<std::uint64_t> out;
    for (const auto& e : Device().events())
      if (e.impact == impact) out.push_back(e.frame);
    return out;
  }

  Managers* hub = nullptr;
  HapticManager* haptic = nullptr;
};

TEST_F(HapticTest, EventsMapToTheirImpacts) {
  haptic->HapticsMoneyObtained();
  haptic->HapticsLevelFail();
  haptic->HapticsArriveAtFinishLine();
  haptic->HapticBlockPartSelected();  // does nothing
  EXPECT_EQ(Device().Count(Impact::Light), 1);
  EXPECT_EQ(Device().Count(Impact::Heavy), 1);
  EXPECT_EQ(Device().Count(Impact::Medium), 1);
  EXPECT_EQ(Device().events().size(), 3u);
}

TEST_F(HapticTest, VibrationOffDropsImpactsWhileThePatternsRunOn) {
  hub->Archive()->Option().SetVibration(false);
  haptic->HapticsMoneyObtained();
  haptic->HapticLightStart(0.25f);
  // Pulses fall due on frames 17 and 33 and are dropped. The pattern keeps its rhythm, so the next
  // one, on frame 49, is the single impact seen after vibration is back on.
  Step(40);
  EXPECT_TRUE(Device().events().empty());
  EXPECT_TRUE(haptic->IsLightRunning());
  hub->Archive()->Option().SetVibration(true);  // read at each request
  Step(16);
  EXPECT_EQ(Device().Count(Impact::Light), 1);
}

TEST_F(HapticTest, JewelRewardedPulsesAtHalfASecondAndStopsAtOne) {
  haptic->HapticsJewelRewarded();
  Step(32);
  EXPECT_TRUE(Device().events().empty()) << "the first pulse comes one period after the start";
  Step(1);
  EXPECT_EQ(Frames(Impact::Light), std::vector<std::uint64_t>{33}) << "0.515 s > 0.5 s";
  // This reaches frame 63. The stop comes on frame 64, just before a second pulse would be due on
  // frame 65.
  Step(30);
  EXPECT_TRUE(haptic->IsLightRunning());
  Step(1);
  EXPECT_FALSE(haptic->IsLightRunning()) << "stopped at 1 s";
  Step(64);
  EXPECT_EQ(Device().Count(Impact::Light), 1);

  engine.reset();
  // The old hub went with its engine, so both pointers have to be fetched again.
  hub = MakeHub();
  haptic = hub->Haptic();
  haptic->HapticsJewelRewarded();
  Step(61, kFrame60);
  EXPECT_FALSE(haptic->IsLightRunning());
  const int pulses = Device().Count(Impact::Light);
  // 1/60 s is not exact in binary, so rounding decides whether the second pulse comes before the
  // stop at 1 s.
  EXPECT_TRUE(pulses == 1 || pulses == 2) << pulses;
}

TEST_F(HapticTest, StartsAndStopsOfThePeriodicModes) {
  haptic->HapticLightStart(0.5f);
  haptic->HapticLightStart(0.2f);
  EXPECT_EQ(haptic->LightPeriod(), 0.5f) << "a start while running changes nothing";
  haptic->HapticMediumStart(0.5f);
  haptic->HapticHeavyStart(0.25f);
  Step(100);
  EXPECT_EQ(Frames(Impact::Light), (std::vector<std::uint64_t>{33, 65, 97}));
  EXPECT_EQ(Frames(Impact::Medium), (std::vector<std::uint64_t>{33, 65, 97}));
  // A period of 0.25 s pulses on frames 17, 33, 49, 65, 81 and 97.
  EXPECT_EQ(Device().Count(Impact::Heavy), 6);
  haptic->HapticStopAll();
  EXPECT_FALSE(haptic->IsLightRunning() || haptic->IsMediumRunning() || haptic->IsHeavyRunning());
  EXPECT_EQ(haptic->HeavyPeriod(), 0.25f) << "a stop of all keeps the periods";
  // Unlike the stop of all, a single stop puts the period back to its default, even when the mode
  // is no longer running.
  haptic->HapticLightStop();
  haptic->HapticHeavyStop();
  EXPECT_EQ(haptic->LightPeriod(), 0.3f);
  EXPECT_EQ(haptic->HeavyPeriod(), 0.5f);
}

TEST_F(HapticTest, NoPulseWhileTimeStands) {
  haptic->HapticLightStart(0.1f);
  tb::Time::Pause("settings");
  Step(100);
  EXPECT_TRUE(Device().events().empty());
  tb::Time::Resume("settings");
  // 7/64 s is the first time above 0.1 s, so one pulse in 8 frames shows that the pause added
  // nothing.
  Step(8);
  EXPECT_EQ(Device().Count(Impact::Light), 1);
}

TEST_F(HapticTest, ATimedStopEndsTheModeWhoeverStartedIt) {
  haptic->HapticPoliceSiren();  // 0.5 s
  Step(16);
  haptic->HapticLightStop();
  haptic->HapticLightStart(0.3f);  // someone else's pattern
  // Frame 32 is 0.5 s after the siren began. Its stop was not cancelled by the manual stop, so it
  // ends the newer pattern.
  Step(16);
  EXPECT_FALSE(haptic->IsLightRunning());
  haptic->_HapticsHeavyFor(0.0f, 0.5f);
  EXPECT_FALSE(haptic->IsHeavyRunning()) << "a duration of 0 stops at once";
}

}  // namespace
}  // namespace managerstest
