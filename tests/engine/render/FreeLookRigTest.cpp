/*
 * Checks that an orbiting rig places the main camera around its target and that paths follow their
 * object. A test sets the rig's axes and orbits, lets Step apply them, and then reads the camera's
 * position or projects points through it. The blending of orbits and the refusal to solve are
 * asked of the rig directly. When several rigs are live, only the one with the highest priority
 * moves the camera.
 */
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/FreeLookRig.h"
#include "engine/render/PathCreator.h"
#include "tests/engine/render/RenderFixture.h"

namespace tb::testing {
namespace {

// Supplies the tagged main camera that the rigs move and a target at the origin for them to orbit.
class FreeLookRigTest : public RenderTest {
 protected:
  FreeLookRigTest() {
    SceneObject* c = SceneObject::Create("Main Camera");
    c->set_tag(Camera::kMainCameraTag);
    camera = c->AddComponent<Camera>();
    target = SceneObject::Create("LookAt")->transform();
  }
  // All three orbits get the same height and radius, so the vertical axis has no effect unless a
  // test sets the orbits apart.
  FreeLookRig* MakeRig(int priority, float height, float radius) {
    FreeLookRig* rig = SceneObject::Create("Rig")->AddComponent<FreeLookRig>();
    rig->m_Priority = priority;
    for (int i = 0; i < 3; ++i) rig->m_Orbits[i] = {height, radius};
    rig->m_Follow = target;
    rig->m_LookAt = target;
    return rig;
  }
  Camera* camera;
  Transform* target;
};

TEST_F(FreeLookRigTest, ProjectionsFollowTheHorizontalAxis) {
  FreeLookRig* rig = MakeRig(10, 0, 10);
  const Vec3 point(5, 0, 0);
  // Seen from 10 units away, 5 units to the side lands this many pixels off centre.
  const float side = 0.5f * 5 / (10 * std::tan(30 * kDeg2Rad) * 1080 / 1920) * 1080;
  struct Case {
    float x_axis;
    Vec3 camera_at;
    float screen_x;
  } cases[] = {{0, {0, 0, -10}, 540 + side},
               {90, {-10, 0, 0}, 540},
               {180, {0, 0, 10}, 540 - side},
               {-90, {10, 0, 0}, 540},
               {450, {-10, 0, 0}, 540}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x_axis);
    rig->m_XAxis.Value = c.x_axis;
    Step();
    const Vec3 at = camera->transform()->position();
    EXPECT_NEAR(at.x, c.camera_at.x, 1e-4f);
    EXPECT_NEAR(at.z, c.camera_at.z, 1e-4f);
    EXPECT_NEAR(camera->WorldToScreenPoint(point).x, c.screen_x, 1e-2f);
    // The look-at target stays in the middle of the screen.
    EXPECT_NEAR(camera->WorldToScreenPoint(target->position()).x, 540, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint(target->position()).y, 960, 1e-2f);
  }
}

// The value 0 is the bottom orbit, 0.5 the middle and 1 the top, with straight blending between
// neighbours. A quarter gives the height (1 + 6) / 2 = 3.5 and the radius (22 + 38) / 2 = 30; a
// value of 2 is held at the top.
TEST_F(FreeLookRigTest, VerticalAxisBlendsTheThreeOrbits) {
  FreeLookRig* rig = MakeRig(10, 0, 0);
  rig->m_Orbits.top = {12, 22};
  rig->m_Orbits.middle = {6, 38};
  rig->m_Orbits.bottom = {1, 22};
  struct Case {
    float y, height, radius;
  } cases[] = {{0, 1, 22}, {0.25f, 3.5f, 30}, {0.5f, 6, 38}, {0.75f, 9, 30}, {1, 12, 22}, {2, 12, 22}};
  for (const Case& c : cases) {
    rig->m_YAxis.Value = c.y;
    const FreeLookOrbit o = rig->BlendedOrbit();
    EXPECT_FLOAT_EQ(o.m_Height, c.height) << c.y;
    EXPECT_FLOAT_EQ(o.m_Radius, c.radius) << c.y;
  }
}

// With the horizontal axis at 0 the camera sits behind the target at z = -radius, so its z tells
// which rig moved it.
TEST_F(FreeLookRigTest, HighestPriorityLiveRigDrives) {
  FreeLookRig* low = MakeRig(5, 0, 10);
  FreeLookRig* high = MakeRig(20, 0, 30);
  Step();
  EXPECT_NEAR(camera->transform()->position().z, -30, 1e-4f);
  // Disabling the winner must hand the camera to the next rig on the following step.
  high->set_enabled(false);
  Step();
  EXPECT_NEAR(camera->transform()->position().z, -10, 1e-4f);
  low->m_Follow = nullptr;
  low->m_LookAt = nullptr;
  EXPECT_FALSE(low->Solve());  // nothing to orbit: the camera stays
}

// The anchors are given relative to the path's object. Moving that object must shift the points
// read afterwards, so path() is called again after the move.
TEST_F(FreeLookRigTest, PathFollowsItsTransform) {
  PathCreator* path = SceneObject::Create("Path")->AddComponent<PathCreator>();
  path->SetAnchors({{0, 0, 0}, {0, 0, 10}}, false);
  EXPECT_NEAR(path->path().length(), 10, 1e-3f);
  path->transform()->set_position({5, 0, 0});
  EXPECT_NEAR(path->path().GetPointAtTime(0.5f, EndOfPathInstruction::Stop).x, 5, 1e-4f);
  // Time runs from 0 to 1 over the whole path, so 1 is the far anchor at z = 10.
  EXPECT_NEAR(path->path().GetPointAtTime(1.0f, EndOfPathInstruction::Stop).z, 10, 1e-3f);
}

}  // namespace
}  // namespace tb::testing
