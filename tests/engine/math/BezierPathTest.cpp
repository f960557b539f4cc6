/*
 * Tests Bezier paths built from anchors or explicit control points, and the vertex paths sampled
 * from them for lookup by time, distance or nearest point. A Bezier path goes into a vertex path,
 * which stores points, tangents and cumulative lengths; the lookups then work on those samples.
 * Two small shapes, a straight line and a closed ring, serve several tests because their lengths
 * and directions are easy to work out by hand. The rest covers transforms, even spacing and
 * degenerate input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/BezierPath.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/math/VertexPath.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

using End = EndOfPathInstruction;

// Ten units along x, so the point at time t should be x = 10t and a distance reads directly as x.
BezierPath Line() { return BezierPath({{0, 0, 0}, {10, 0, 0}}); }

// Four anchors at radius 5 in the XZ plane; the flag closes the path back to the first anchor.
BezierPath Loop() { return BezierPath({{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}}, true); }

TEST(BezierPathTest, StructureOfOpenAndClosedPaths) {
  const BezierPath open({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
  // Each segment adds two controls and an end anchor to the first point: 1 + 2 * 3 = 7.
  EXPECT_EQ(open.points().size(), 7u);
  EXPECT_EQ(open.NumAnchors(), 3);
  EXPECT_EQ(open.NumSegments(), 2);
  EXPECT_EQ(open.anchor(2), Vec3(2, 1, 0));
  EXPECT_EQ(open.EvaluateSegment(1, 1), Vec3(2, 1, 0));

  const BezierPath closed = Loop();
  // A closed path shares its first anchor with the last segment, so four segments need 4 * 3 = 12
  // points, with no extra end point.
  EXPECT_EQ(closed.points().size(), 12u);
  EXPECT_EQ(closed.NumSegments(), 4);
  EXPECT_EQ(closed.EvaluateSegment(3, 1), Vec3(5, 0, 0));  // the last segment returns to the start
}

TEST(BezierPathTest, GivenControlPointsAreChecked) {
  const BezierPath given = BezierPath::FromPoints({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, false);
  // At 0.5 the cubic weights are 1/8, 3/8, 3/8, 1/8, so x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 =
  // 0.75. The start derivative below is three times the step from the first point to the second.
  EXPECT_TRUE(Near(given.EvaluateSegment(0, 0.5f), Vec3(0.5f, 0.75f, 0), 1e-6f));
  EXPECT_TRUE(Near(given.SegmentDerivative(0, 0), Vec3(0, 3, 0), 1e-6f));

  LogCapture log;
  // An open path needs 3n + 1 points, and five does not fit. The input is refused with a logged
  // error and leaves an empty path, which must still be usable for building and querying a vertex
  // path.
  const BezierPath bad = BezierPath::FromPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false);
  EXPECT_TRUE(log.Has(LogLevel::Error, "BezierPath"));
  EXPECT_TRUE(bad.points().empty());
  EXPECT_EQ(VertexPath(bad).NumPoints(), 0);
  EXPECT_EQ(VertexPath(bad).GetPointAtTime(0.5f), Vec3(0, 0, 0));
}

TEST(BezierPathTest, StraightLine) {
  const VertexPath path(Line());
  EXPECT_NEAR(path.length(), 10, 1e-4f);
  EXPECT_EQ(path.NumPoints(), 2);  // no bend, no inner vertices
  EXPECT_TRUE(Near(path.GetPointAtTime(0.5f), Vec3(5, 0, 0), 1e-4f));
  EXPECT_TRUE(Near(path.GetDirectionAtDistance(3), Vec3(1, 0, 0), 1e-6f));
  EXPECT_NEAR(path.GetClosestTimeOnPath({2.5f, 3, 0}), 0.25f, 1e-5f);
  // Points beyond either end project onto that end, so the time stays within 0 to 1.
  EXPECT_NEAR(path.GetClosestTimeOnPath({-4, 1, 0}), 0, 1e-6f);
  EXPECT_NEAR(path.GetClosestTimeOnPath({14, 1, 0}), 1, 1e-6f);
  EXPECT_TRUE(Near(path.GetClosestPointOnPath({2.5f, 3, 1}), Vec3(2.5f, 0, 0), 1e-4f));
}

TEST(BezierPathTest, EndOfPathInstructions) {
  const VertexPath path(Line());
  struct Case {
    float distance;
    End end;
    float x;
  };
  // Loop wraps by the length: 12 becomes 2 and -3 becomes 7. Reverse folds back and forth with a
  // period of 20: 12 becomes 8, while 25 is 5 into the next round trip. Exactly 10 is already the
  // start again under Loop but the end under Stop, and a NaN distance gives the start.
  const Case cases[] = {
      {12, End::Loop, 2}, {12, End::Reverse, 8},         {12, End::Stop, 10},
      {-3, End::Loop, 7}, {-3, End::Reverse, 3},         {-3, End::Stop, 0},
      {25, End::Loop, 5}, {25, End::Reverse, 5},         {10, End::Stop, 10},
      {10, End::Loop, 0}, {std::nanf(""), End::Loop, 0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(path.GetPointAtDistance(c.distance, c.end), Vec3(c.x, 0, 0), 1e-4f))
        << c.distance << " mode " << static_cast<int>(c.end);
  }
}

TEST(BezierPathTest, AutoControlsGiveASmoothLoopThroughTheAnchors) {
  const VertexPath path(Loop());
  // The first vertex is repeated at the end, so the closing edge is part of the sampled path; the
  // two must be equal exactly.
  EXPECT_EQ(path.points().front(), path.points().back());
  EXPECT_TRUE(path.isClosed());
  for (const Vec3 anchor : {Vec3(5, 0, 0), Vec3(0, 0, 5), Vec3(-5, 0, 0), Vec3(0, 0, -5)}) {
    EXPECT_LT(Distance(path.GetClosestPointOnPath(anchor), anchor), 0.01f);
  }
  // At an anchor the direction is along the bisector: parallel to the chord of its neighbours.
  EXPECT_TRUE(Near(path.GetDirectionAtTime(0), Vec3(0, 0, 1), 1e-3f));
  EXPECT_TRUE(Near(path.GetDirectionAtTime(path.GetClosestTimeOnPath({0, 0, 5})), Vec3(-1, 0, 0), 1e-2f));
  // Symmetric loop: a quarter of the length per anchor, roughly a circle's length.
  EXPECT_NEAR(path.GetClosestTimeOnPath({-5, 0, 0}), 0.5f, 1e-3f);
  // The ring only approximates a circle, so its length may differ from the circumference by 5
  // percent.
  EXPECT_NEAR(path.length(), 2 * kPi * 5, 0.05f * 2 * kPi * 5);
  // With no instruction given, a distance past the end loops.
  EXPECT_TRUE(Near(path.GetPointAtDistance(path.length() + 1), path.GetPointAtDistance(1), 1e-4f));
}

TEST(BezierPathTest, AngleSamplingFollowsTheCurve) {
  const BezierPath bezier({{0, 0, 0}, {4, 2, 1}, {6, -3, 2}, {10, 0, 0}});
  // The last two arguments are the angle limit and the minimum spacing; zero spacing lets the
  // angle alone decide where vertices go.
  const VertexPath path(bezier, Mat4(1.0f), 0.3f, 0.0f);
  EXPECT_GT(path.NumPoints(), 10);
  float worst = 0;
  for (int s = 0; s < bezier.NumSegments(); ++s) {
    for (int k = 0; k <= 50; ++k) {
      const Vec3 p = bezier.EvaluateSegment(s, k / 50.0f);
      // Keeps the largest gap between the true curve and the sampled polyline, over 51 positions
      // in each segment.
      worst = std::fmax(worst, Distance(path.GetClosestPointOnPath(p), p));
    }
  }
  EXPECT_LT(worst, 0.01f);
  // Fewer vertices when a minimum spacing is asked for.
  EXPECT_LT(VertexPath(bezier, Mat4(1.0f), 0.3f, 1.0f).NumPoints(), path.NumPoints());
  // Closest time finds a point's own place along the path.
  for (float t : {0.1f, 0.37f, 0.8f}) EXPECT_NEAR(path.GetClosestTimeOnPath(path.GetPointAtTime(t)), t, 1e-4f);
  // Directions are unit vectors along the travel.
  for (float t : {0.0f, 0.3f, 0.99f}) {
    const Vec3 d = path.GetDirectionAtTime(t);
    EXPECT_NEAR(Magnitude(d), 1, 1e-5f);
    // The direction must agree with a small forward step. The largest t is 0.99, so t + 0.001
    // stays short of the end and does not loop back to the start.
    EXPECT_GT(Dot(d, path.GetPointAtTime(t + 0.001f) - path.GetPointAtTime(t)), 0);
  }
}

TEST(BezierPathTest, EvenSpacing) {
  const VertexPath line = VertexPath::EvenlySpaced(Line(), 1);
  // Ten units at spacing 1 make ten gaps, hence eleven vertices counting both ends. This is an
  // assert because the loop below indexes eleven lengths.
  ASSERT_EQ(line.NumPoints(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_NEAR(line.cumulativeLengths()[i], static_cast<float>(i), 1e-3f);

  const VertexPath loop = VertexPath::EvenlySpaced(Loop(), 0.5f);
  // Leaves out the final gap, which takes whatever length remains and may be shorter; it is
  // bounded separately below.
  for (int i = 1; i + 1 < loop.NumPoints(); ++i) {
    EXPECT_NEAR(Distance(loop.points()[i - 1], loop.points()[i]), 0.5f, 0.01f) << i;
  }
  EXPECT_LE(Distance(loop.points()[loop.NumPoints() - 2], loop.points().back()), 0.51f);
  EXPECT_EQ(loop.points().back(), loop.points().front());

  LogCapture log;
  EXPECT_EQ(VertexPath::EvenlySpaced(Line(), 0).NumPoints(), 2);  // falls back to angle sampling
  EXPECT_TRUE(log.Has(LogLevel::Error, "spacing"));
}

TEST(BezierPathTest, TransformMapsToWorldSpace) {
  // Scale, then rotation, then translation: the line's end at x = 10 scales to 20, the quarter
  // turn about Y sends +X to -Z, and adding 5 gives z = -15.
  const Mat4 toWorld = TRS({0, 0, 5}, EulerToQuat({0, 90, 0}), {2, 2, 2});
  const VertexPath path(Line(), toWorld);
  EXPECT_NEAR(path.length(), 20, 1e-3f);
  EXPECT_TRUE(Near(path.GetPointAtTime(0), Vec3(0, 0, 5), 1e-5f));
  EXPECT_TRUE(Near(path.GetPointAtTime(0.999999f, End::Stop), Vec3(0, 0, -15), 1e-3f));
  EXPECT_TRUE(Near(path.GetDirectionAtTime(0.5f), Vec3(0, 0, -1), 1e-5f));
}

TEST(BezierPathTest, DegenerateInputsStayFinite) {
  // One anchor has no segment, so the length is zero and any distance or time must resolve to that
  // point without dividing by the length.
  const VertexPath single(BezierPath({{1, 2, 3}}));
  EXPECT_EQ(single.NumPoints(), 1);
  EXPECT_EQ(single.length(), 0);
  EXPECT_EQ(single.GetPointAtDistance(5), Vec3(1, 2, 3));
  EXPECT_EQ(single.GetClosestTimeOnPath({9, 9, 9}), 0);

  // The first two anchors coincide, giving a segment with no length. Its tangents must not turn
  // into NaN through normalising a zero vector.
  const VertexPath repeated(BezierPath({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}}));
  EXPECT_NEAR(repeated.length(), 5, 1e-3f);
  for (size_t i = 0; i < repeated.points().size(); ++i) {
    EXPECT_TRUE(std::isfinite(repeated.points()[i].x));
    EXPECT_TRUE(std::isfinite(repeated.tangents()[i].x));
  }
  EXPECT_TRUE(Near(repeated.GetDirectionAtTime(0.5f), Vec3(1, 0, 0), 1e-4f));
  EXPECT_EQ(VertexPath().GetDirectionAtDistance(1), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace tb
