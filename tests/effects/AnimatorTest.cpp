// The keyframed animators: ping-pong and loop samples, the default curve,
// carried time, delays, chained offsets, the rotation's passes, rewinds and
// resumes, lists emptied or shrunk while running, and paused time.
#include "effects/ObstacleColorChange.h"
#include "effects/ObstacleMoveBetweenTwoPoint.h"
#include "effects/ObstacleMoveByOffset.h"
#include "effects/ObstacleRotationByOffset.h"
#include "effects/ObstacleScaleByOffset.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

class AnimatorTest : public EffectsTest {
 protected:
  // A mover with one frame from (0, 0, 0) to (0, 2, 0) of 1 s with `curve`.
  ObstacleMoveBetweenTwoPoint* Mover(const std::string& curve, bool pingPong = true, float delay = 0) {
    return SpawnComponent<ObstacleMoveBetweenTwoPoint>(
        R"({"name": "Mover", "components": [{"type": "ObstacleMoveBetweenTwoPoint", "_isPingPongLoop": )" +
        std::string(pingPong ? "true" : "false") + R"(, "_delayTime": )" + std::to_string(delay) +
        R"(, "_frame": [{"from": [0, 0, 0], "to": [0, 2, 0], "duration": 1)" + curve + "}]}]}");
  }
  static float Y(const tb::Component* c) { return c->transform()->localPosition().y; }
};

constexpr const char* kLinear = R"(, "pattern": [[0, 0, 1, 1], [1, 1, 1, 1]])";

// y at 0.5, 1, 1.5 and 2 s: the frame, then the same frame backwards.
TEST_F(AnimatorTest, PingPongSamples) {
  for (double dt : {kFrame64, kFrame60}) {
    SCOPED_TRACE(dt);
    ObstacleMoveBetweenTwoPoint* m = Mover(kLinear);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsStarted());
    const float tolerance = dt == kFrame64 ? 1e-5f : 2e-3f;
    const float expected[] = {1, 2, 1, 0, 1};
    for (float y : expected) {
      Advance(0.5, dt);
      EXPECT_NEAR(Y(m), y, tolerance);
    }
    tb::Destroy(m->object());
  }
}

TEST_F(AnimatorTest, TheDefaultCurveIsTheSShape) {
  ObstacleMoveBetweenTwoPoint* m = Mover("");
  Advance(0.25);
  EXPECT_NEAR(Y(m), 2 * 0.15625f, 1e-5f);  // 3t^2 - 2t^3 at 0.25
  Advance(0.25);
  EXPECT_NEAR(Y(m), 1.0f, 1e-5f);
}

// A frame without keys blends linearly, in every member.
TEST_F(AnimatorTest, AFrameWithoutACurveIsLinear) {
  ObstacleMoveBetweenTwoPoint* m = Mover(R"(, "pattern": [])");
  Advance(0.25);
  EXPECT_NEAR(Y(m), 0.5f, 1e-5f);
  auto* colour = SpawnComponent<ObstacleColorChange>(R"({"name": "Lamp", "components": [
      {"type": "MeshRenderer", "materials": [{"name": "Lamp"}]}, {"type": "ObstacleColorChange", "_startAtAwake": false}]})");
  colour->AddFrame({tb::Color::black, tb::Color::white, 1.0f, {}});  // a value record: no curve
  colour->StartColorChange();
  Advance(0.25);
  EXPECT_NEAR(colour->GetComponent<tb::MeshRenderer>()->material()->color().r, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, AFrameChangeCarriesTheExcessTime) {
  ObstacleMoveBetweenTwoPoint* m = Mover(kLinear, false);
  m->AddFrame({{0, 2, 0}, {0, 4, 0}, 1.0f, tb::AnimationCurve::Linear(0, 0, 1, 1)});
  engine->Step(1.25);
  EXPECT_NEAR(Y(m), 2.5f, 1e-5f);
  // Looping jumps back to the first frame's start.
  engine->Step(1.0);
  EXPECT_NEAR(Y(m), 0.5f, 1e-5f);
}

// The delay counts only while running: a pause during it stretches it.
TEST_F(AnimatorTest, APauseDuringTheDelayStretchesIt) {
  ObstacleMoveBetweenTwoPoint* m = Mover(kLinear, true, 2.0f);
  Advance(1.0);
  m->PauseMove();
  Advance(5.0);
  m->StartMove();
  Advance(1.0 - kFrame64);
  EXPECT_EQ(Y(m), 0.0f);
  // The frame that ends the delay already moves.
  Advance(0.5 + kFrame64);
  EXPECT_NEAR(Y(m), 1.0f + 2 * kFrame64, 1e-5f);
}

TEST_F(AnimatorTest, ScaleOffsetsChainFromTheScaleAtCreation) {
  auto* s = SpawnComponent<ObstacleScaleByOffset>(R"({"name": "Pulse", "components": [{"type": "ObstacleScaleByOffset",
      "_isPingPongLoop": false, "_frameOffset": [
        {"offset": [0.2, 0.2, 0], "duration": 1, "pattern": [[0, 0, 1, 1], [1, 1, 1, 1]]},
        {"offset": [-0.2, -0.2, 0], "duration": 1, "pattern": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}]})");
  ASSERT_EQ(s->frames().size(), 2u);
  EXPECT_EQ(s->frames()[0].from, tb::Vec3(1, 1, 1));
  EXPECT_NEAR(s->frames()[0].to.x, 1.2f, 1e-6f);
  EXPECT_NEAR(s->frames()[1].to.x, 1.0f, 1e-6f);
  Advance(1.0);
  EXPECT_NEAR(s->transform()->localScale().x, 1.2f, 1e-5f);
  Advance(0.5);
  EXPECT_NEAR(s->transform()->localScale().x, 1.1f, 1e-5f);
  // A reset while running restarts frame 0 from its start on the next update.
  s->ResetScale();
  engine->Step(0.25);
  EXPECT_NEAR(s->transform()->localScale().x, 1.05f, 1e-5f);
  s->StopScale();
  Advance(1.0);
  EXPECT_NEAR(s->transform()->localScale().x, 1.05f, 1e-5f);
}

TEST_F(AnimatorTest, AMoveStoppedAndStartedResumesMidFrame) {
  auto* m = SpawnComponent<ObstacleMoveByOffset>(R"({"name": "Mover", "transform": {"position": [1, 0, 0]},
      "components": [{"type": "ObstacleMoveByOffset", "_frameOffset": [
        {"offset": [0, 2, 0], "duration": 1, "pattern": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}]})");
  Advance(0.5);
  EXPECT_NEAR(Y(m), 1.0f, 1e-5f);
  m->StopMove();
  Advance(3.0);
  m->StartMove();
  Advance(0.25);
  EXPECT_NEAR(Y(m), 1.5f, 1e-5f);
  EXPECT_EQ(m->transform()->localPosition().x, 1.0f);
}

// Real time when the template asks for it: the tutorial hand moves while the game is paused.
TEST_F(AnimatorTest, UnscaledMembersRunWhileTheGameIsPaused) {
  auto* m = SpawnComponent<ObstacleMoveByOffset>(R"({"name": "Hand", "components": [{"type": "ObstacleMoveByOffset",
      "_useUnscaledTime": true, "_frameOffset": [{"offset": [0, 2, 0], "duration": 1, "pattern": []}]}]})");
  ObstacleMoveBetweenTwoPoint* scaled = Mover(kLinear);
  tb::Time::Pause("claim tutorial");
  Advance(0.5);
  EXPECT_NEAR(Y(m), 1.0f, 1e-5f);
  EXPECT_EQ(Y(scaled), 0.0f);
}

TEST_F(AnimatorTest, RotationLoopsCountPassesAndStopsAfterOneWhenAsked) {
  const std::string frames =
      R"("_rotationFrame": [{"rotationAnglePerSecond": [0, 0, 90], "duration": 2, "pattern": []}])";
  auto* loop = SpawnComponent<ObstacleRotationByOffset>(
      R"({"name": "Needle", "components": [{"type": "ObstacleRotationByOffset", "_autoStart": true,
      "_rotationFrameIsPingPongLoop": false, )" +
      frames + "}]}");
  auto* once = SpawnComponent<ObstacleRotationByOffset>(
      R"({"name": "Once", "components": [{"type": "ObstacleRotationByOffset", "_autoStart": true, "_rotateOnce": true,
      "_rotationFrameIsPingPongLoop": false, )" +
      frames + "}]}");
  auto* fast = SpawnComponent<ObstacleRotationByOffset>(
      R"({"name": "Fast", "components": [{"type": "ObstacleRotationByOffset", "_autoStart": true, "_speed": 2,
      "_rotationFrameDelayTime": 1, "_rotationFrameIsPingPongLoop": false, )" +
      frames + "}]}");
  EXPECT_EQ(loop->GetDurationForOneTime(), 2.0f);
  Advance(1.0);
  EXPECT_NEAR(loop->transform()->localEulerAngles().z, 90.0f, 1e-3f);
  // The delay of 1 s and 1 s of turning, both at twice the speed; the frame
  // that ends the delay already turns.
  EXPECT_NEAR(fast->transform()->localEulerAngles().z, 90.0f + 180 * kFrame64, 1e-3f);
  Advance(1.0);
  EXPECT_EQ(loop->rotationTimes(), 1);
  EXPECT_NEAR(loop->transform()->localEulerAngles().z, 180.0f, 1e-3f);
  Advance(1.0);
  EXPECT_NEAR(loop->transform()->localEulerAngles().z, 270.0f, 1e-3f);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_NEAR(once->transform()->localEulerAngles().z, 180.0f, 1e-3f);
  Advance(1.0);
  EXPECT_NEAR(loop->transform()->localEulerAngles().z, 0.0f, 1e-3f);  // 360 written as 0
  EXPECT_EQ(loop->rotationTimes(), 2);
}

// Frames of no time give progress 1 and no NaN, also on frames of no time.
TEST_F(AnimatorTest, FramesOfNoTimeAndPausedTimeStayFinite) {
  ObstacleMoveBetweenTwoPoint* m = SpawnComponent<ObstacleMoveBetweenTwoPoint>(
      R"({"name": "Mover", "components": [{"type": "ObstacleMoveBetweenTwoPoint",
      "_frame": [{"from": [0, 0, 0], "to": [0, 2, 0], "duration": 0}]}]})");
  auto* r =
      SpawnComponent<ObstacleRotationByOffset>(R"({"name": "Spin", "components": [{"type": "ObstacleRotationByOffset",
      "_autoStart": true, "_rotationFrame": [{"rotationAnglePerSecond": [0, 0, 90], "duration": 0}]}]})");
  tb::Time::Pause("ad");
  Advance(0.5);
  tb::Time::Resume("ad");
  Advance(0.5);
  EXPECT_TRUE(std::isfinite(Y(m)));
  EXPECT_TRUE(std::isfinite(r->transform()->localEulerAngles().z));
  EXPECT_EQ(m->GetPositionInFrame(), 1.0f);
  // A frame whose ends coincide stands at 0 in it.
  m->ClearFrames();
  m->AddFrame({{0, 1, 0}, {0, 1, 0}, 1.0f, {}});
  EXPECT_EQ(m->GetPositionInFrame(), 0.0f);
}

// Lists emptied or shrunk under the running frame skip or restart, never read past their end.
TEST_F(AnimatorTest, ListsChangedWhileRunningAreSafe) {
  ObstacleMoveBetweenTwoPoint* m = Mover(kLinear, false);
  m->AddFrame({{0, 2, 0}, {0, 4, 0}, 1.0f, tb::AnimationCurve::Linear(0, 0, 1, 1)});
  Advance(1.5);
  EXPECT_TRUE(m->RemoveFrameKey(1));
  EXPECT_FALSE(m->RemoveFrameKey(1));
  EXPECT_FALSE(m->RemoveFrameKey(-1));
  EXPECT_EQ(m->GetFrame(5), nullptr);
  Advance(0.25);
  EXPECT_NEAR(Y(m), 0.5f, 1e-5f);  // frame 0 again from its start
  m->ClearFrames();
  Advance(0.5);
  EXPECT_NEAR(Y(m), 0.5f, 1e-5f);

  auto* colour = SpawnComponent<ObstacleColorChange>(R"({"name": "Lamp", "components": [
      {"type": "MeshRenderer", "materials": [{"name": "Lamp"}]}, {"type": "ObstacleColorChange"}]})");
  EXPECT_FALSE(colour->IsStarted());  // nothing to play
  colour->StartColorChange();
  Advance(0.5);
  EXPECT_EQ(colour->GetFrame(0).duration, 0.0f);
}

}  // namespace
}  // namespace effectstest
