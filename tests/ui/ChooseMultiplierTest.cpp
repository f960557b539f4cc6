// The roulette needle from its template: the multiplier of each zone at and
// around its bounds, the sweep from 80 to -80 degrees over one second, and
// the snapshot that stops it where the player saw it.
#include "tests/ui/UITestSupport.h"
#include "ui/PfUIChooseMultiplier.h"

namespace uitest {
namespace {

class ChooseMultiplierTest : public UITest {
 protected:
  ChooseMultiplierTest() {
    needle = Menu<PfUIChooseMultiplier>("PfUIChooseMultiplier");
    needle->OnMultiplierChanged = tb::Callback<float>([this](float m) { reported.push_back(m); });
  }
  PfUIChooseMultiplier* needle = nullptr;
  std::vector<float> reported;
};

TEST_F(ChooseMultiplierTest, EachAngleFallsInItsZone) {
  const std::pair<float, float> table[] = {{80, 2},  {27, 2},  {26, 3},  {0, 3},   {-23.9f, 3}, {-24, 4},
                                           {-60, 4}, {300, 4}, {-63, 5}, {-80, 5}, {280, 5},    {89, 2},
                                           {90, 5},  {360, 3}, {386, 3}, {-336, 3}};
  for (const auto& [angle, multiplier] : table) EXPECT_EQ(needle->MultiplierOfAngle(angle), multiplier) << angle;
}

TEST_F(ChooseMultiplierTest, TheDefaultSweepPassesTheZonesInTimeAndRestsAtFive) {
  // Sampled at 1/100 s: the zone a frame reports by the time it ends.
  const std::pair<double, float> table[] = {{0.33, 2}, {0.34, 3}, {0.64, 3}, {0.66, 4}, {0.89, 4}, {0.90, 5}, {2.0, 5}};
  double t = 0.0;
  engine->StepFrames(1, 0.0);  // the needle starts with its first frame
  for (const auto& [until, multiplier] : table) {
    while (t < until - 1e-9) {
      engine->StepFrames(1, 0.01);
      t += 0.01;
    }
    EXPECT_EQ(needle->GetCurrentMultiplier(), multiplier) << until;
  }
  EXPECT_NEAR(needle->needle()->localEulerAngles().z, 280.0f, 1e-3f);
  EXPECT_EQ(reported.back(), 5.0f) << "reported every frame, also at rest";
}

TEST_F(ChooseMultiplierTest, ASnapshotStopsTheNeedleAndAResumeSwingsOn) {
  engine->StepFrames(1, 0.0);
  engine->StepFrames(50, 0.01);  // 0.5 s: in the x3 zone
  EXPECT_EQ(needle->TakeSnapShot(), 3.0f);
  EXPECT_FALSE(needle->IsSpinning());
  const float z = needle->needle()->localEulerAngles().z;
  const std::size_t count = reported.size();
  engine->StepFrames(30, 0.01);
  EXPECT_EQ(needle->needle()->localEulerAngles().z, z);
  EXPECT_EQ(reported.size(), count);
  needle->ResumeSpin();
  engine->StepFrames(20, 0.01);  // 0.7 s of sweep: on from where it stood
  EXPECT_EQ(needle->GetCurrentMultiplier(), 4.0f);
  needle->StartSpin();
  engine->StepFrames(1, 0.01);
  EXPECT_EQ(needle->GetCurrentMultiplier(), 2.0f) << "a new sweep starts over";
}

}  // namespace
}  // namespace uitest
