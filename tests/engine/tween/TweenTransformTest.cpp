/*
 * Checks tweens that drive a transform's rotation, world position, single scale axes and shaking.
 * Rotations are compared by the angle between quaternions, because different Euler angles can
 * describe the same turn. Shake paths come from the tween system's random stream, so the tests set
 * its seed to get a repeatable path. One test builds a ShakeTween directly with its own random
 * source in order to look at the stored points.
 */
#include "engine/tween/ShakeTween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tb::testing {
namespace {

using Transforms = TweenTest;

// From 350 to 10 degrees is a 20-degree turn through zero. Checking each frame catches a turn the
// long way round, which would also end at 10.
TEST_F(Transforms, RotatesTheShortestWayThroughZero) {
  Transform* t = MakeTransform();
  t->set_localEulerAngles(Vec3(0, 350, 0));
  DOLocalRotate(t, Vec3(0, 10, 0), 1).SetEase(Ease::Linear);
  for (int i = 1; i <= 64; ++i) {
    Step();
    const float y = t->localEulerAngles().y;
    EXPECT_TRUE(y >= 349.99f || y <= 10.01f) << "frame " << i << " y " << y;
    // Halfway along the short arc is exactly zero rotation.
    if (i == 32) {
      EXPECT_LT(Angle(t->localRotation(), QuatIdentity()), 1e-3f);
    }
  }
  EXPECT_LT(Angle(t->localRotation(), EulerToQuat(Vec3(0, 10, 0))), 1e-3f);
}

TEST_F(Transforms, RotationFromEulerAngles) {
  Transform* t = MakeTransform();
  DOLocalRotate(t, Vec3(0, 90, 0), 1).From(Vec3(0, 0, 30)).SetEase(Ease::Linear);
  EXPECT_LT(Angle(t->localRotation(), EulerToQuat(Vec3(0, 0, 30))), 1e-3f);
  Step(64);
  EXPECT_LT(Angle(t->localRotation(), EulerToQuat(Vec3(0, 90, 0))), 1e-3f);
}

// The goals are in world space and must be converted for the parent. Its scale of 2 turns the
// world distance 4 into a local length of 2, and its 90-degree turn leaves 90 of the 180 for the
// child.
TEST_F(Transforms, WorldMoveAndRotateUnderATransformedParent) {
  Transform* parent = MakeTransform("parent");
  parent->set_localScale(Vec3(2));
  parent->set_localEulerAngles(Vec3(0, 90, 0));
  Transform* t = MakeTransform("child", parent->object());
  DOMove(t, Vec3(4, 0, 0), 0.5f);
  DORotate(t, Vec3(0, 180, 0), 0.5f);
  Step(32);
  EXPECT_NEAR(Distance(t->position(), Vec3(4, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(Magnitude(t->localPosition()), 2, 1e-5f);
  EXPECT_LT(Angle(t->rotation(), EulerToQuat(Vec3(0, 180, 0))), 1e-3f);
  EXPECT_LT(Angle(t->localRotation(), EulerToQuat(Vec3(0, 90, 0))), 1e-3f);
}

// Two tweens write to the same scale vector in one frame. Each must change its own axis and keep
// the rest, so y stays 2. OutBack goes past its goal on the way but still ends on it.
TEST_F(Transforms, ScaleOneAxisKeepsTheOthers) {
  Transform* t = MakeTransform();
  t->set_localScale(Vec3(1, 2, 3));
  DOScaleX(t, 0, 0.25f).From(1).SetEase(Ease::OutBack);
  DOScaleZ(t, 5, 0.25f);
  Step(16);
  EXPECT_EQ(t->localScale(), Vec3(0, 2, 5));
}

class Shake : public TweenTest {
 protected:
  // Local positions at every frame of a 0.5 s shake from (1, 2, 3).
  std::vector<Vec3> Run(std::uint64_t seed, const Vec3& strength, bool snap = false, bool fade_out = true) {
    // Setting the seed before the shake is made gives equal seeds equal paths, even when one test
    // calls Run twice.
    TweenSystem::Get().SetSeed(seed);
    Transform* t = MakeTransform();
    t->set_localPosition(Vec3(1, 2, 3));
    DOShakePosition(t, 0.5f, strength, 10, 90, snap, fade_out).OnComplete(Note("done"));
    std::vector<Vec3> out;
    // 32 frames are the full 0.5 s, so the last entry is the resting position.
    for (int i = 0; i < 32; ++i) {
      Step();
      out.push_back(t->localPosition());
    }
    return out;
  }
};

TEST_F(Shake, ReturnsToTheStartAndStaysWithinStrength) {
  const std::vector<Vec3> path = Run(7, Vec3(0.5f, 0.3f, 0));
  float widest = 0;
  for (const Vec3& p : path) {
    const Vec3 d = p - Vec3(1, 2, 3);
    EXPECT_LE(std::abs(d.x), 0.5f + 1e-5f);
    EXPECT_LE(std::abs(d.y), 0.3f + 1e-5f);
    EXPECT_EQ(d.z, 0.0f);  // no strength on z
    widest = std::max(widest, Magnitude(d));
  }
  // The limits above would also hold for a shake that stands still, so some real movement is
  // required.
  EXPECT_GT(widest, 0.1f);
  EXPECT_EQ(path.back(), Vec3(1, 2, 3));
  EXPECT_EQ(Count("done"), 1);
}

TEST_F(Shake, WithoutFadeOutItStillEndsAtTheStart) { EXPECT_EQ(Run(7, Vec3(1), false, false).back(), Vec3(1, 2, 3)); }

TEST_F(Shake, SameSeedSamePath) {
  const auto a = Run(42, Vec3(1));
  EXPECT_EQ(Run(42, Vec3(1)), a);
  // A different seed has to give another path; otherwise the equality above could hold with the
  // seed ignored.
  EXPECT_NE(Run(43, Vec3(1)), a);
}

TEST_F(Shake, FadeOutShrinksTheJolts) {
  std::uint64_t seed = 3;
  const ShakeTween shake(1, Vec3(2), 10, 90, true, false, [&] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    // The top 24 bits divided by 2^24 give a number from 0 up to but not including 1, and a float
    // holds it exactly.
    return static_cast<float>(seed >> 40) / 16777216.0f;
  });
  const auto& path = shake.path();
  // A zero point at each end and ten jolts between them.
  ASSERT_EQ(path.size(), 12u);
  EXPECT_EQ(path.front(), Vec3(0));
  EXPECT_EQ(path.back(), Vec3(0));
  // Starts at 2 because point 0 is the zero start, which the first jolt exceeds. The final zero is
  // left out as it would pass anyway.
  for (std::size_t i = 2; i + 1 < path.size(); ++i) EXPECT_LT(Magnitude(path[i]), Magnitude(path[i - 1]) + 1e-5f);
}

TEST_F(Shake, SnapWritesWholeUnits) {
  // Rounding a whole number changes nothing, so equality shows that each component is whole. This
  // holds because the start (1, 2, 3) is whole too.
  for (const Vec3& p : Run(5, Vec3(3), true)) EXPECT_EQ(p, Vec3(std::round(p.x), std::round(p.y), std::round(p.z)));
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

TEST_F(TweenTest, ShakeStreamIsSplitmix64) {
  // Replays depend on the exact stream; splitmix64's published first outputs
  // from seed 0 are 0xE220A8397B1DCDAF and 0x6E789E6AA1B965F4.
  TweenSystem::Get().SetSeed(0);
  // Each draw keeps the top 24 bits of one 64-bit output, which fit a float without rounding, so
  // exact comparison works.
  EXPECT_EQ(TweenSystem::Get().Random01(), static_cast<float>(0xE220A8397B1DCDAFull >> 40) / 16777216.0f);
  // The second draw shows that the state moves on by one output for each call.
  EXPECT_EQ(TweenSystem::Get().Random01(), static_cast<float>(0x6E789E6AA1B965F4ull >> 40) / 16777216.0f);
}

}  // namespace
}  // namespace tb::testing
