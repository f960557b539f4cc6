// The template tutorials: the joystick hand's path (distances along it and
// past its ends), its end by time or press with one report, the duration
// setters that refuse non-positive values, and the move-shift pulses on
// unscaled time, also while the game's time stands still.
#include "engine/core/Time.h"
#include "tests/ui/UITestSupport.h"
#include "ui/PfUITutorialMoveJoystick.h"
#include "ui/QZPfUITutorialMinigameCollector.h"
#include "ui/TutorialMoveShift.h"

namespace uitest {
namespace {

class TemplateTutorialsTest : public UITest {
 protected:
  template <class T>
  T* Tutorial(const std::string& name) {
    tb::SceneObject* o = engine->Instantiate("Prefabs/Tutorial/" + name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  ~TemplateTutorialsTest() override { tb::Time::SetTimeScale(1.0f); }
};

TEST_F(TemplateTutorialsTest, TheJoystickPathGivesPointsByDistance) {
  auto* joystick = SpawnComponent<PfUITutorialMoveJoystick>(R"({"name": "J", "components": [
      {"type": "PfUITutorialMoveJoystick", "_handRoot": {"ref": "J/Hand"}, "_pathRoot": {"ref": "J/Path"}}],
      "children": [{"name": "Hand"}, {"name": "Path", "children": [
        {"name": "A", "components": [{"type": "Transform", "position": [0, 0, 0]}]},
        {"name": "B", "components": [{"type": "Transform", "position": [300, 0, 0]}]},
        {"name": "C", "components": [{"type": "Transform", "position": [300, 400, 0]}]}]}]})");
  ASSERT_NE(joystick, nullptr);
  EXPECT_FLOAT_EQ(joystick->TotalLength(), 700.0f);
  const std::pair<float, tb::Vec2> table[] = {{500, {300, 200}}, {-5, {0, 0}},    {900, {300, 400}},
                                              {150, {150, 0}},   {300, {300, 0}}, {700, {300, 400}}};
  for (const auto& [d, p] : table) EXPECT_EQ(joystick->PointAtDistance(d), p) << d;
  for (float refused : {0.0f, -1.0f}) {
    joystick->set_TotalDuration(refused);
    joystick->set_DurationOneway(refused);
  }
  EXPECT_EQ(joystick->TotalDuration(), 6.0f);
  EXPECT_EQ(joystick->DurationOneway(), 2.0f);
}

TEST_F(TemplateTutorialsTest, TheJoystickEndsOnceAfterItsTotalTime) {
  auto* joystick = Tutorial<PfUITutorialMoveJoystick>("PfUITutorialMoveJoystick");
  ASSERT_NE(joystick, nullptr);
  tb::Handle<tb::SceneObject> object(joystick->object());
  int finished = 0;
  joystick->OnTutorialFinished = tb::Callback<>([&] { ++finished; });
  engine->StepFrames(1, 0.0);
  ASSERT_TRUE(joystick->IsStarted());
  Advance(1.0, 0.01);
  EXPECT_NE(joystick->hand()->position(), tb::Vec3(0.0f)) << "on its way along the path";
  Advance(4.9, 0.01);
  EXPECT_EQ(finished, 0);
  Advance(0.2, 0.01);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(object);
}

TEST_F(TemplateTutorialsTest, APressEndsTheJoystickHand) {
  auto* joystick = Tutorial<PfUITutorialMoveJoystick>("PfUITutorialMoveJoystick");
  int finished = 0;
  joystick->OnTutorialFinished = tb::Callback<>([&] { ++finished; });
  engine->StepFrames(2, kFrame64);
  engine->System<tb::InputSystem>().Tap(tb::Vec2(5, 5));
  engine->StepFrames(3, kFrame64);
  EXPECT_EQ(finished, 1);
}

TEST_F(TemplateTutorialsTest, MoveShiftPulsesLeftRightLeftOnUnscaledTime) {
  tb::Time::SetTimeScale(0.0f);
  auto* shift = Tutorial<TutorialMoveShift>("TutorialMoveShift");
  ASSERT_NE(shift, nullptr);
  engine->StepFrames(1, 0.0);
  ASSERT_TRUE(shift->IsStarted());
  // Each pulse starts on its side: the next one will be on the other. A
  // switch comes in the first frame at or past its time, so at 1/100 s the
  // later ones drift by up to a frame each.
  const std::pair<double, bool> table[] = {{0.49, true}, {0.53, false}, {2.48, false},
                                           {2.55, true}, {4.45, true},  {4.58, false}};
  double t = 0.0;
  for (const auto& [until, nextIsLeft] : table) {
    while (t < until - 1e-9) {
      engine->StepFrames(1, 0.01);
      t += 0.01;
    }
    EXPECT_EQ(shift->NextIsLeft(), nextIsLeft) << until;
  }
  EXPECT_TRUE(shift->IsPulsing());
}

TEST_F(TemplateTutorialsTest, TheCollectorsTrailLapsThePathAtItsHeightAndAPressStopsIt) {
  auto* collector = Tutorial<QZPfUITutorialMinigameCollector>("QZPfUITutorialMinigameCollector");
  ASSERT_NE(collector, nullptr);
  engine->StepFrames(1, 0.0);
  ASSERT_TRUE(collector->IsStarted());
  EXPECT_TRUE(collector->hand()->object()->activeSelf());
  const tb::VertexPath& path = collector->object()->Find("Path")->GetComponent<tb::PathCreator>()->path();
  const float height = collector->trail()->transform()->position().y;
  Advance(1.5, 0.01);  // half of a 3 s lap
  const tb::Vec3 p = collector->trail()->transform()->position();
  const tb::Vec3 expected = path.GetPointAtTime(0.5f);
  EXPECT_NEAR(p.x, expected.x, 0.1f);
  EXPECT_NEAR(p.z, expected.z, 0.1f);
  EXPECT_FLOAT_EQ(p.y, height) << "the trail keeps its own height";
  // A press stops it although the template does not stop on a press.
  engine->System<tb::InputSystem>().Tap(tb::Vec2(5, 5));
  engine->StepFrames(2, kFrame64);
  EXPECT_FALSE(collector->IsStarted());
  EXPECT_FALSE(collector->object()->activeSelf());
  collector->StartTutorial();
  const tb::Vec3 start = path.GetPointAtDistance(0.0f);
  EXPECT_NEAR(collector->trail()->transform()->position().x, start.x, 1e-3f) << "a fresh line from the start";
}

}  // namespace
}  // namespace uitest
