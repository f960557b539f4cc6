/*
 * Checks the camera's conversions between world, viewport and screen, its rays, and the choice of
 * the main camera. Screen points have their origin at the bottom left and carry the depth in z, so
 * a projected point can be turned back into the same world point. Expected pixels are worked out
 * by hand for a 1080 x 1920 screen and a vertical view angle of 60 degrees. Tests that change the
 * screen size, the target or the tags expect the next query to follow at once.
 */
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderFixture.h"

namespace tb::testing {
namespace {

class CameraTest : public RenderTest {
 protected:
  // The default tag makes the camera a candidate for Camera::main; another tag gives a camera that
  // must be passed over.
  Camera* MakeCamera(const std::string& tag = Camera::kMainCameraTag) {
    SceneObject* o = SceneObject::Create("Camera");
    o->set_tag(tag);
    return o->AddComponent<Camera>();
  }
};

// Compares component by component with one tolerance. A failure is reported at these lines and not
// at the caller's, which is why the table test adds a trace naming its point.
void ExpectNear(const Vec3& a, const Vec3& b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// At depth 10 the visible half height is 10 * tan(30°), about 5.77, and the half width about 3.25.
// Half of that width to the right lands a quarter of the screen from the centre: 540 + 270 = 810.
TEST_F(CameraTest, PerspectiveProjectsKnownPoints) {
  Camera* cam = MakeCamera();
  const float top = 10.0f * std::tan(30.0f * kDeg2Rad);  // half the visible height at depth 10
  const float right = top * 1080.0f / 1920.0f;
  struct Case {
    Vec3 world, screen;
  } cases[] = {
      {{0, 0, 10}, {540, 960, 10}},     {{0, top, 10}, {540, 1920, 10}},
      {{-right, -top, 10}, {0, 0, 10}}, {{right * 0.5f, 0, 10}, {810, 960, 10}},
      {{0, 0, 2}, {540, 960, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
    // The tolerances differ because one result is in pixels and the other in world units.
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-4f);
  }
}

TEST_F(CameraTest, RoundTripsThroughAMovedCamera) {
  Camera* cam = MakeCamera();
  cam->transform()->SetPositionAndRotation({3, 5, -8}, EulerToQuat({20, 35, 0}));
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    // All three points lie in front of the moved camera, at depths of roughly 8, 11 and 28, so the
    // perspective division is well defined for each.
    for (const Vec3& p : {Vec3(1, 2, 3), Vec3(-4, 0.5f, 9), Vec3(10, -3, 20)}) {
      const Vec3 s = cam->WorldToScreenPoint(p);
      ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
      // Depth is the distance along the view direction.
      EXPECT_NEAR(s.z, Dot(p - cam->transform()->position(), cam->transform()->forward()), 1e-4f);
    }
  }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
  Camera* cam = MakeCamera();
  cam->transform()->set_rotation(EulerToQuat({0, 90, 0}));  // looking along +X
  const Ray centre = cam->ScreenPointToRay(Vec2(540, 960));
  ExpectNear(centre.direction, {1, 0, 0}, 1e-5f);
  // The ray starts 0.3 units ahead of the camera, which is the near distance of a camera with
  // default settings.
  ExpectNear(centre.origin, {0.3f, 0, 0}, 1e-5f);
  // An off-centre ray passes through the point the screen position names.
  const Vec3 target = cam->ScreenToWorldPoint({100, 1500, 7});
  const Ray r = cam->ScreenPointToRay(Vec3(100, 1500, 0));
  // Walking the straight distance from the ray's start reaches the target only if the direction
  // has length 1 and really points at it, so one comparison tests both.
  const Vec3 along = r.GetPoint(Distance(r.origin, target));
  ExpectNear(along, target, 1e-3f);

  cam->orthographic = true;
  // The bottom-left corner is as far off centre as possible, yet its ray still runs along the
  // view: orthographic rays are parallel and differ only in where they start.
  const Ray o = cam->ScreenPointToRay(Vec2(0, 0));
  ExpectNear(o.direction, {1, 0, 0}, 1e-5f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight) {
  Camera* cam = MakeCamera();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  ExpectNear(cam->WorldToScreenPoint({0, 5, 3}), {540, 1920, 3}, 1e-2f);
  // The half width is 5 * 1080 / 1920 = 2.8125 units, so this point falls on the right and bottom
  // edges, whatever its depth.
  ExpectNear(cam->WorldToScreenPoint({5.0f * 1080 / 1920, -5, 40}), {1080, 0, 40}, 1e-2f);
  // Depth does not shrink an orthographic view.
  EXPECT_NEAR(cam->WorldToScreenPoint({1, 0, 1}).x, cam->WorldToScreenPoint({1, 0, 100}).x, 1e-3f);
}

TEST_F(CameraTest, FollowsTheScreenSizeAndTargetTexture) {
  Camera* cam = MakeCamera();
  engine.SetScreenSize(720, 1280);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {360, 640, 10}, 1e-2f);
  // The target texture now takes the place of the screen: 256 / 128 gives the aspect of 2, and the
  // centre moves to (128, 64).
  cam->targetTexture = std::make_shared<Texture2D>(256, 128);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {128, 64, 10}, 1e-2f);
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithViewportMaths) {
  Camera* cam = MakeCamera();
  cam->transform()->SetPositionAndRotation({1, 2, 3}, EulerToQuat({10, 20, 30}));
  const Vec3 p(4, -1, 12);
  // The matrices apply from right to left, world to camera first and projection second.
  const Vec4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vec4(p, 1);
  const Vec3 v = cam->WorldToViewportPoint(p);
  // Dividing by w gives a range of -1 to 1, and halving and adding 0.5 turns it into the
  // viewport's 0 to 1.
  EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, v.x, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, v.y, 1e-5f);
}

// Takes away one condition at a time: the wrong tag, a disabled component, an inactive object. The
// untagged camera comes first in the scene and must still never be chosen.
TEST_F(CameraTest, MainIsTheFirstEnabledActiveTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Untagged");
  Camera* a = MakeCamera();
  Camera* b = MakeCamera();
  EXPECT_EQ(Camera::main(), a);
  a->set_enabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->object()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  a->set_enabled(true);
  EXPECT_EQ(Camera::main(), a);
}

// Two tagged cameras enabled at once: the first in scene order wins, whatever
// order they were enabled in; a camera retagged stops being main at once.
TEST_F(CameraTest, MainIsTheFirstInSceneOrderAmongSeveralAndFollowsTags) {
  Camera* a = MakeCamera();
  Camera* b = MakeCamera();
  a->set_enabled(false);
  a->set_enabled(true);  // enabled after b
  EXPECT_EQ(Camera::main(), a);
  a->object()->set_tag("Untagged");
  EXPECT_EQ(Camera::main(), b);
  // The object is gone only after the step. The other camera has lost its tag by then, so no
  // candidate is left.
  Destroy(b->object());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
  a->object()->set_tag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::main(), a);
}

}  // namespace
}  // namespace tb::testing
