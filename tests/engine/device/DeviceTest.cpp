// The device stand-ins: haptic impacts are recorded with their time and
// frame; the screen's sleep setting is only kept.
#include <gtest/gtest.h>

#include "engine/device/Haptics.h"
#include "engine/device/Screen.h"

namespace {

TEST(DeviceTest, HapticImpactsAreRecordedInOrder) {
  tb::Engine engine;
  tb::Haptics& haptics = engine.System<tb::Haptics>();
  haptics.Play(tb::HapticImpact::Light);
  engine.StepFrames(2, 1.0 / 64);
  haptics.Play(tb::HapticImpact::Heavy);
  ASSERT_EQ(haptics.events().size(), 2u);
  EXPECT_EQ(haptics.events()[0].frame, 0u);
  EXPECT_EQ(haptics.events()[1].impact, tb::HapticImpact::Heavy);
  EXPECT_EQ(haptics.events()[1].frame, 2u);
  EXPECT_EQ(haptics.events()[1].time, 2.0 / 64);
  EXPECT_EQ(haptics.Count(tb::HapticImpact::Light), 1);
  EXPECT_EQ(haptics.Count(tb::HapticImpact::Medium), 0);
  haptics.Clear();
  EXPECT_TRUE(haptics.events().empty());
}

TEST(DeviceTest, TheScreenFollowsTheSystemSettingUntilTold) {
  tb::Engine engine;
  EXPECT_EQ(engine.System<tb::Screen>().sleepTimeout, tb::Screen::kSystemSetting);
}

}  // namespace
