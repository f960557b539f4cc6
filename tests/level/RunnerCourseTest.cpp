// The runner task's set-up and camera follower, and the course builders:
// road pieces, joined paths and the path mover.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PathCreator.h"
#include "level/PathHandler.h"
#include "level/QZPfRoadBase.h"
#include "level/QZPfRoadMap.h"
#include "level/QZRoadPath.h"
#include "level/QZTaskRunnerBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

// Builds a complete runner task with its runner, camera follower and finish line as children, and
// paths from lists of anchors. The tests then check what set-up stores, how the follower moves
// frame by frame, and the geometry that the builders produce.
class RunnerCourseTest : public LevelTest {
 protected:
  // All references are filled in either way, so the gesture handler is the only difference between
  // a task that gets set up and one that does not.
  QZTaskRunnerBase* MakeTask(bool withHandler) {
    tb::Json components = {{{"type", "QZTaskRunnerBase"},
                            {"_runner", {{"ref", "T/Runner"}}},
                            {"_cameraFollowObject", {{"ref", "T/Follow"}}},
                            {"_finishLine", {{"ref", "T/Line"}}}}};
    if (withHandler) components.push_back({{"type", "QZInputHandlerSwipeLeftRight"}});
    return Spawn({{"name", "T"},
                  {"components", components},
                  {"children",
                   {{{"name", "Runner"}, {"components", {{{"type", "QZPfRunnerBase"}}}}},
                    {{"name", "Follow"}, {"transform", {{"position", {0, 5, -8}}}}},
                    {{"name", "Line"}, {"components", {{{"type", "QZPfFinishLine"}}}}}}}})
        ->GetComponent<QZTaskRunnerBase>();
  }
  tb::PathCreator* MakePath(const std::vector<tb::Vec3>& anchors) {
    auto* path = tb::SceneObject::Create("Path")->AddComponent<tb::PathCreator>();
    path->SetAnchors(anchors, false);
    return path;
  }
};

TEST_F(RunnerCourseTest, WithoutAGestureHandlerTheTaskIsNotSetUp) {
  QZTaskRunnerBase* bare = MakeTask(false);
  // The follower stands at (0, 5, -8) here too, so a zero offset shows that set-up never recorded
  // it; likewise the finish line has no callback.
  EXPECT_EQ(bare->OffsetCamera(), tb::Vec3(0));
  EXPECT_FALSE(bare->FinishLine()->OnFinishLine);
  QZTaskRunnerBase* task = MakeTask(true);
  EXPECT_EQ(task->Runner()->ParentTask.Get(), task);
  EXPECT_EQ(task->OffsetCamera(), tb::Vec3(0, 5, -8));
  EXPECT_TRUE(task->FinishLine()->OnFinishLine);
}

TEST_F(RunnerCourseTest, TheFollowerClosesItsShareOfTheGapEachFrame) {
  QZTaskRunnerBase* task = MakeTask(true);
  tb::Transform* follow = task->CameraFollowObject();
  // The offset was already recorded at set-up, so moving the follower to the origin opens a gap of
  // exactly (0, 5, -8).
  follow->set_position(tb::Vec3(0, 0, 0));
  // Exponential smoothing at a rate of 2 per second over a frame of 1/64 s closes about 3.08% of
  // the gap. The first frame takes y from 0 to about 0.154, the second to about 0.303.
  const float share = 1.0f - std::exp(-2.0f / 64.0f);
  float expected = 0.0f;
  for (int frame = 0; frame < 3; ++frame) {
    Step(1);
    expected += (5.0f - expected) * share;
    EXPECT_NEAR(follow->position().y, expected, 1e-5f);
    // Each axis closes the same share of its own gap, so z keeps the ratio -8 to 5 to y all the
    // way.
    EXPECT_NEAR(follow->position().z, expected * -8.0f / 5.0f, 1e-5f);
  }
  // After ten more seconds the remaining gap is about 8 * e^-20, far below the tolerance.
  Step(640);
  EXPECT_NEAR(follow->position().z, -8.0f, 1e-4f);
}

TEST_F(RunnerCourseTest, TheRoadMapLaysItsPiecesAfterRemovingTheOldOnes) {
  auto* map = Spawn({{"name", "M"},
                     {"components",
                      {{{"type", "QZPfRoadMap"},
                        {"_prefabRoad", {{"template", "Prefabs/Runner/QZPfRoad"}}},
                        {"_rootRoad", {{"ref", "M/Root"}}},
                        {"_roadPieceCount", 3}}}},
                     {"children", {{{"name", "Root"}, {"children", {{{"name", "Old"}}}}}}}})
                  ->GetComponent<QZPfRoadMap>();
  ASSERT_TRUE(map->BuildRoad());
  tb::Transform* root = map->transform()->Find("Root");
  // No frame runs between building and counting, so the old child must leave the root at once;
  // removal put off to the end of the frame would give 4.
  ASSERT_EQ(root->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    // Names count from 1 but places from 0, with pieces 8 long: the third is "[3]" at z = 16.
    EXPECT_EQ(root->GetChild(i)->object()->name(), "QZPfRoad(Clone)[" + std::to_string(i + 1) + "]");
    EXPECT_EQ(root->GetChild(i)->localPosition(), tb::Vec3(0, 0, 8.0f * i));
  }
  // The floor tiles five times per unit of its length, on its own material.
  Step(1);
  auto* floor = root->GetChild(0)->Find("Floor")->object()->GetComponent<tb::MeshRenderer>();
  // The piece is 8 long, so five tiles per unit make 40 along its length.
  EXPECT_EQ(floor->sharedMaterial()->GetTextureScale("_BaseMap"), tb::Vec2(1, 40));
  root->GetChild(0)->object()->GetComponent<QZPfRoadBase>()->SetRoadColor(tb::Color::red);
  EXPECT_EQ(floor->sharedMaterial()->color(), tb::Color::red);
  // The neighbour must keep its colour, which fails if the pieces share one floor material.
  EXPECT_NE(root->GetChild(1)->Find("Floor")->object()->GetComponent<tb::MeshRenderer>()->sharedMaterial()->color(),
            tb::Color::red);
}

TEST_F(RunnerCourseTest, JoinedPathsShareTheirMeetingPoint) {
  QZRoadPath joined;
  EXPECT_FALSE(joined.BuildPath({}, nullptr));
  EXPECT_EQ(joined.Path(), nullptr);
  tb::PathCreator* a = MakePath({{0, 0, 0}, {0, 0, 5}, {2, 0, 10}, {0, 0, 15}, {0, 0, 20}});
  const int pointsA = a->path().NumPoints();
  // The second path starts at the first one's computed end, so the two really meet in one point.
  const tb::Vec3 endA = a->path().points().back();
  tb::PathCreator* b = MakePath({endA, {0, 0, 25}, {-2, 0, 30}, {0, 0, 35}});
  const int pointsB = b->path().NumPoints();
  ASSERT_TRUE(joined.BuildPath({a, b}, nullptr));
  // Every point of the source paths becomes an anchor of the joined one, and the meeting point
  // counts once. Sources of 10 and 8 points would give 17 anchors, not 18.
  EXPECT_EQ(joined.AnchorCount(), pointsA + pointsB - 1);
  EXPECT_EQ(joined.Path()->points().front(), tb::Vec3(0));
  EXPECT_NEAR(joined.Path()->points().back().z, 35.0f, 1e-4f);
  // Fewer than two points in all cannot make a path.
  QZRoadPath one;
  EXPECT_FALSE(one.BuildPath({MakePath({})}, nullptr));
  joined.Clear();
  EXPECT_EQ(joined.Path(), nullptr);
}

TEST_F(RunnerCourseTest, ThePathMoverTakesLengthOverSpeedAndEndsAtTheEnd) {
  // The path stands apart: a path under the mover would move with it.
  auto* mover =
      Spawn({{"name", "P"},
             {"children",
              {{{"name", "Mover"}, {"components", {{{"type", "PathHandler"}, {"_bezierPath", {{"ref", "P/Path"}}}}}}},
               {{"name", "Path"}, {"components", {{{"type", "PathCreator"}, {"anchors", {{5, 0, 0}, {5, 0, 20}}}}}}}}}})
          ->Find("Mover")
          ->GetComponent<PathHandler>();
  // A speed of zero gives a duration of 0 and starts nothing, instead of dividing the length by
  // zero. The mover also stays at the origin and does not jump to the path's start at x = 5.
  EXPECT_FLOAT_EQ(mover->StartMoving(0), 0.0f);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_EQ(mover->transform()->position(), tb::Vec3(0));
  // The path is 20 long, so speed 5 takes 4 s, or 256 frames; 128 frames are half of it, at z =
  // 10.
  EXPECT_NEAR(mover->StartMoving(5), 4.0f, 1e-4f);
  Step(128);
  EXPECT_TRUE(mover->IsMoving());
  EXPECT_NEAR(mover->transform()->position().z, 10.0f, 0.05f);
  EXPECT_NEAR(mover->transform()->forward().z, 1.0f, 1e-4f);
  // This makes 257 frames, one past the duration. The mover must stop on the last point and not
  // run beyond it.
  Step(129);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_NEAR(mover->transform()->position().z, 20.0f, 1e-4f);
  EXPECT_NEAR(mover->transform()->position().x, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace leveltest
