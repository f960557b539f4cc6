#include <gtest/gtest.h>

#include <memory>

#include "foundation/QZABTestGameConfig.h"

namespace {

TEST(QZABTestGameConfigTest, FirstLiveInstanceIsTheSingleton) {
  EXPECT_EQ(QZABTestGameConfig::Instance(), nullptr);
  auto first = std::make_unique<QZABTestGameConfig>();
  QZABTestGameConfig second;
  EXPECT_EQ(QZABTestGameConfig::Instance(), first.get());
  EXPECT_FALSE(second.IsRegistered());
  first.reset();
  EXPECT_EQ(QZABTestGameConfig::Instance(), nullptr);
}

TEST(QZABTestGameConfigTest, InitializeRaisesNothingAndTheUpdateRaisesOnce) {
  int calls = 0;
  QZABTestGameConfig config;
  config.AddOnInitialized([&] { ++calls; });
  config.Initialize();
  EXPECT_TRUE(config.IsInitialized);
  config._OnRemoteSettingsUpdate();
  EXPECT_EQ(calls, 0);

  QZABTestGameConfig fresh;
  fresh.AddOnInitialized([&] { ++calls; });
  const int removed = fresh.AddOnInitialized([&] { calls += 100; });
  fresh.RemoveOnInitialized(removed);
  fresh._OnRemoteSettingsUpdate();
  EXPECT_EQ(calls, 1);
  fresh.IsInitialized = false;
  fresh._OnRemoteSettingsUpdate();  // the callbacks were dropped after raising
  EXPECT_EQ(calls, 1);
}

TEST(QZABTestGameConfigTest, FixedAnswers) {
  QZABTestGameConfig config;
  EXPECT_EQ(config.GetCurrentInterstitialTimer(), 45.0f);
  EXPECT_EQ(config.GetAdjustedPrice(12.5f), 12.5f);
  EXPECT_TRUE(config.IsBlockWithNoInternet());
  struct Case {
    bool timer45, timer60;
    float period;
  };
  for (const Case c : {Case{false, false, 60}, {true, false, 45}, {false, true, 60}, {true, true, 60}}) {
    config._useBigPopupTimer45 = c.timer45;
    config._useBigPopupTimer60 = c.timer60;
    EXPECT_EQ(config.GetBigPopupPeriod(), c.period) << c.timer45 << c.timer60;
  }
}

}  // namespace
