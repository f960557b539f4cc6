// The finish-action and post-event bases: filters, the delayed start and
// the figure turn.
#include "engine/core/Time.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

// One row serves both filters. A flag matters only while its mode is on: with the showroom flag
// set and the silhouette flag clear, a silhouette is refused, since one flag does not stand in for
// the other. With both modes off no flag is needed.
struct FilterCase {
  bool applyInShowroom, applyInSilhouette, inShowroom, isSilhouette, expected;
};

TEST(FinishActionFilter, ShowroomAndSilhouetteFlags) {
  const FilterCase cases[] = {
      {false, false, true, false, false}, {true, false, false, true, false}, {false, false, false, false, true},
      {true, true, true, true, true},     {true, false, true, false, true},
  };
  for (const FilterCase& c : cases) {
    QZBlockFinishActionBase action;
    action.ApplyInShowroom = c.applyInShowroom;
    action.ApplyInShilouetteMode = c.applyInSilhouette;
    QZBlockPartPrePostEventBase event;
    event.ApplyInShowroom = c.applyInShowroom;
    event.ApplyInShilouetteMode = c.applyInSilhouette;
    EXPECT_EQ(action.CanExecuteFinishAction(c.inShowroom, c.isSilhouette), c.expected);
    EXPECT_EQ(event.CanExecuteEvent(c.inShowroom, c.isSilhouette), c.expected);
  }
}

// The result is begin plus a turn of at most 180 degrees, not wrapped into 0 to 360, so a plain
// blend from begin runs the right way. From 300 to 110 the difference of -190 becomes +170, giving
// 470. An exact half turn goes forward, and 740 is 20 plus two full turns, so nothing moves.
TEST(FinishActionTurn, ShortestWay) {
  struct Case {
    float begin, target, end;
  };
  // 350 -> 20 goes through 360 (30 degrees, not 690); 10 -> 300 goes back 70.
  const Case cases[] = {{350, 20, 380}, {10, 300, -60}, {100, 200, 200}, {300, 110, 470}, {0, 180, 180}, {20, 740, 20}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(QZBlockFinishActionBase::_ShortestEndAngle(c.begin, c.target), c.end);
}

class FinishActionTest : public BlocksTest {
 protected:
  QZPfBlockBuilderBase* figure = nullptr;
  RecordingFinishAction* action = nullptr;
  void SetUp() override {
    FigureSpec spec = LinearFigure(1);
    spec.finishType = "RecordingFinishAction";
    figure = SpawnFigure(spec);
    action = static_cast<RecordingFinishAction*>(figure->FinishAction());
  }
};

TEST_F(FinishActionTest, NoDelayRunsInsideTheStartingCall) {
  int calls = 0;
  action->ExecuteFinishAction(
      figure, false, [&](QZPfBlockBuilderBase*) { ++calls; }, 0.0f);
  EXPECT_EQ(action->scenes, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(FinishActionTest, BuilderGoneDuringTheWaitRunsNothing) {
  int calls = 0;
  // The builder is a second figure, so destroying it leaves the action, which belongs to the
  // first, in place during the wait.
  tb::Handle<QZPfBlockBuilderBase> other = SpawnFigure(LinearFigure(1));
  action->ExecuteFinishAction(
      other.Get(), false, [&](QZPfBlockBuilderBase*) { ++calls; }, 0.5f);
  tb::Destroy(other->object());
  Step(64);
  EXPECT_EQ(action->scenes, 0);
  EXPECT_EQ(calls, 0);
}

class TurnTest : public FinishActionTest, public ::testing::WithParamInterface<double> {};

TEST_P(TurnTest, BlendsToTheTargetPoseOverTheDuration) {
  const double dt = GetParam();
  figure->SetLocalEulerAngle(tb::Vec3(0, 350, 0));
  action->StartRoutine(action->_CoroutineTransformBlock(figure, 0.5f, tb::Vec3(0, 20, 0), 0.8f));
  EXPECT_NEAR(figure->GetLocalEulerAngle().y, 350.0f, 1e-3f);  // the begin pose within the call
  float lowest = 360.0f;
  int frames = 0;
  // The last step leaves by break, before ++frames, hence frames + 1 below: steps of 1/64 s must
  // give 32. The exact match with 0.8f needs the routine to end on the target scale itself, not on
  // a rounded blend value.
  for (; frames < 100 && action->object(); ++frames) {
    Step(1, dt);
    const float y = figure->GetLocalEulerAngle().y;
    // Past 360 the angle reads as 0 to 20, so smaller values are left out of the minimum.
    if (y > 180.0f) lowest = std::min(lowest, y);  // never turns back below 350
    if (figure->GetScaleMultiplier() == 0.8f) break;
  }
  EXPECT_EQ(frames + 1, static_cast<int>(std::lround(0.5 / dt)));
  EXPECT_GE(lowest, 349.99f);
  EXPECT_NEAR(figure->GetLocalEulerAngle().y, 20.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FinishAction, TurnTest, ::testing::Values(kFrame60, kFrame64),
                         [](const auto& info) { return info.param == kFrame60 ? "At60" : "At64"; });

// There is no Step, so the pose must be set before StartRoutine returns.
TEST_F(FinishActionTest, ZeroDurationReachesThePoseAtOnce) {
  action->StartRoutine(action->_CoroutineTransformBlock(figure, 0.0f, tb::Vec3(0, 90, 0), 0.5f));
  EXPECT_NEAR(figure->GetLocalEulerAngle().y, 90.0f, 1e-3f);
  EXPECT_EQ(figure->GetScaleMultiplier(), 0.5f);
}

}  // namespace
}  // namespace blockstest
