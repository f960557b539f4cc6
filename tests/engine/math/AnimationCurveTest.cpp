/*
 * Checks keyframe curves by sampling them at chosen times and comparing with hand-worked values,
 * then by editing keys and reading back the returned indices. Evaluation covers the shape between
 * keys, the wrap modes on either side of the key range, and unusual times such as NaN and
 * infinity. The editing checks run in sequence on one curve, so each expected index depends on the
 * edits before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace tb {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Takes the curve by value, so the shared constant passed in by the table keeps its own modes.
AnimationCurve Wrapped(AnimationCurve c, WrapMode pre, WrapMode post) {
  c.preWrapMode = pre;
  c.postWrapMode = post;
  return c;
}

TEST(AnimationCurveTest, EvaluatesAtSampleTimes) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time, value;
  };
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
  // Between keys the curve is a cubic Hermite whose slopes are multiplied by the key spacing. For
  // "out tangent" at 0.5, the start slope adds 0.125 * 2 = 0.25 to the plain midpoint 0.5, giving
  // 0.75. An infinite tangent turns the span into a step that holds the left key's value.
  const Case cases[] = {
      {"empty", AnimationCurve(), 0.5f, 0},
      {"one key", AnimationCurve({{2, 3, 1, 1}}), -7, 3},
      {"linear", linear, 0.25f, 0.25f},
      {"linear, scaled range", AnimationCurve::Linear(2, 10, 4, 20), 3.5f, 17.5f},
      {"ease in-out", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // 3t^2 - 2t^3
      {"ease in-out, scaled", AnimationCurve::EaseInOut(0, 0, 2, 10), 1, 5},
      {"constant", AnimationCurve::Constant(0, 1, 1), 0.7f, 1},
      {"out tangent", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
      {"tangents scale with key spacing", AnimationCurve({{0, 0, 1, 1}, {2, 2, 1, 1}}), 0.5f, 0.5f},
      {"three keys", AnimationCurve({{0, 0}, {1, 2}, {3, 0}}), 2, 1},
      {"on a middle key", AnimationCurve({{0, 0}, {1, 2}, {3, 0}}), 1, 2},
      {"step", AnimationCurve({{0, 0, 0, kInf}, {1, 1, 0, 0}}), 0.5f, 0},
      {"clamp before", linear, -1, 0},
      {"clamp after", linear, 2, 1},
      {"loop after", Wrapped(linear, WrapMode::Loop, WrapMode::Loop), 1.25f, 0.25f},
      {"loop before", Wrapped(linear, WrapMode::Loop, WrapMode::Loop), -0.25f, 0.75f},
      {"loop at the end", Wrapped(linear, WrapMode::Loop, WrapMode::Loop), 1, 1},
      {"ping-pong after", Wrapped(linear, WrapMode::PingPong, WrapMode::PingPong), 1.25f, 0.75f},
      {"ping-pong twice", Wrapped(linear, WrapMode::PingPong, WrapMode::PingPong), 2.5f, 0.5f},
      {"ping-pong before", Wrapped(linear, WrapMode::PingPong, WrapMode::PingPong), -0.25f, 0.25f},
      {"loop on a shifted range", Wrapped(AnimationCurve::Linear(1, 0, 3, 4), WrapMode::Clamp, WrapMode::Loop), 4, 2},
      {"modes are per side", Wrapped(linear, WrapMode::Clamp, WrapMode::Loop), -0.5f, 0},
      {"NaN time", linear, std::numeric_limits<float>::quiet_NaN(), 0},
      {"infinite time, loop", Wrapped(linear, WrapMode::Loop, WrapMode::Loop), kInf, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-6f) << c.name;
}

TEST(AnimationCurveTest, KeysStaySorted) {
  AnimationCurve curve({{1, 10}, {0, 0}});
  EXPECT_EQ(curve.keys()[0].time, 0);
  // The result is the key's place in time order, not the order of insertion.
  EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
  EXPECT_EQ(curve.AddKey(2, 20), 3);
  EXPECT_EQ(curve.AddKey(-1, -10), 0);
  EXPECT_EQ(curve.length(), 5);
  // A key at an existing time is refused and the old one stays.
  EXPECT_EQ(curve.AddKey(0, 99), -1);
  EXPECT_EQ(curve.length(), 5);
  EXPECT_EQ(curve.Evaluate(0), 0);

  // The keys are now at -1, 0, 0.5, 1 and 2; moving the first to 3 puts it last, at index 4.
  EXPECT_EQ(curve.MoveKey(0, {3, 30}), 4);
  EXPECT_EQ(curve.keys().back().value, 30);
  EXPECT_EQ(curve.MoveKey(0, {1, 0}), -1);  // would collide with the key at 1
  EXPECT_EQ(curve.MoveKey(9, {7, 0}), -1);
  curve.RemoveKey(0);
  // An index out of range is ignored, so only the key at 0 goes and four remain.
  curve.RemoveKey(42);
  EXPECT_EQ(curve.length(), 4);
  EXPECT_EQ(curve.keys().front().time, 0.5f);
}

TEST(AnimationCurveTest, AddedKeysAreFlat) {
  // Two keys added at 0 and 1 give the eased S-curve, not a straight line.
  AnimationCurve curve;
  curve.AddKey(0, 0);
  curve.AddKey(1, 1);
  EXPECT_EQ(curve, AnimationCurve::EaseInOut(0, 0, 1, 1));
  // Equal start and end times collapse to a single key, as two keys may not share a time.
  EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
}

}  // namespace
}  // namespace tb
