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

// A long run keeps only the latest impacts, while the counts cover every
// one: at the window's size nothing is dropped, one more drops the oldest.
TEST(DeviceTest, TheHapticRecordKeepsTheLatestImpactsAndCountsAll) {
  tb::Engine engine;
  tb::Haptics& haptics = engine.System<tb::Haptics>();
  const std::size_t kept = tb::Haptics::kKeptEvents;
  haptics.Play(tb::HapticImpact::Heavy);
  for (std::size_t i = 1; i < kept; ++i) haptics.Play(tb::HapticImpact::Light);
  ASSERT_EQ(haptics.events().size(), kept);
  EXPECT_EQ(haptics.events().front().impact, tb::HapticImpact::Heavy);
  haptics.Play(tb::HapticImpact::Medium);
  ASSERT_EQ(haptics.events().size(), kept);
  EXPECT_EQ(haptics.events().front().impact, tb::HapticImpact::Light);
  EXPECT_EQ(haptics.events().back().impact, tb::HapticImpact::Medium);
  for (std::size_t i = 0; i < 3 * kept; ++i) haptics.Play(tb::HapticImpact::Light);
  EXPECT_EQ(haptics.events().size(), kept);
  EXPECT_EQ(haptics.Count(tb::HapticImpact::Light), static_cast<int>(4 * kept - 1));
  EXPECT_EQ(haptics.Count(tb::HapticImpact::Heavy), 1);
  EXPECT_EQ(haptics.Count(tb::HapticImpact::Medium), 1);
  haptics.Clear();
  EXPECT_EQ(haptics.Count(tb::HapticImpact::Light), 0);
}

TEST(DeviceTest, TheScreenFollowsTheSystemSettingUntilTold) {
  tb::Engine engine;
  EXPECT_EQ(engine.System<tb::Screen>().sleepTimeout, tb::Screen::kSystemSetting);
}

}  // namespace
