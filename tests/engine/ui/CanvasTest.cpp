#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UITestSupport.h"

namespace tb::testing {
namespace {

using CanvasTest = UITest;

TEST_F(CanvasTest, ScalerBlendsWidthAndHeightInLogSpace) {
  struct Case {
    int w, h;
    float match, scale;
  };
  const Case cases[] = {
      {1080, 1920, 0.0f, 1.0f}, {720, 1280, 0.0f, 2 / 3.0f},        {720, 1280, 1.0f, 2 / 3.0f},
      {1080, 2340, 0.0f, 1.0f}, {1080, 2340, 1.0f, 2340 / 1920.0f}, {540, 1920, 0.5f, 0.7071068f},  // sqrt(0.5 * 1)
  };
  CanvasScaler* scaler = canvas->object()->GetComponent<CanvasScaler>();
  for (const Case& c : cases) {
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler->ScaleFor(c.w, c.h), c.scale, 1e-5) << c.w << "x" << c.h << " m=" << c.match;
    engine.SetScreenSize(c.w, c.h);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5);
    const Vec2 size = canvas->size();
    EXPECT_NEAR(size.x, c.w / c.scale, 1e-2);
    EXPECT_NEAR(size.y, c.h / c.scale, 1e-2);
  }
}

TEST_F(CanvasTest, OverlayWorldPositionIsScreenPixels) {
  engine.SetScreenSize(720, 1280);
  Canvas::ForceUpdateCanvases();
  // Top-right corner button, 100 canvas units in from each edge.
  RectTransform* button = MakeRect("Button", canvas, {-100, -100}, {200, 80});
  button->set_anchorMin({1, 1});
  button->set_anchorMax({1, 1});
  ExpectNear(button->position(), Vec3(720 - 100 * 2 / 3.0f, 1280 - 100 * 2 / 3.0f, 0));
  RectTransform* icon = MakeRect("Icon", button, {50, 0}, {20, 20});
  ExpectNear(icon->position(), button->position() + Vec3(50 * 2 / 3.0f, 0, 0));
  ExpectNear(icon->lossyScale(), Vec3(2 / 3.0f), 1e-5f);
  // Writing a pixel position back lands where asked.
  icon->set_position({100, 200, 0});
  ExpectNear(icon->position(), Vec3(100, 200, 0));
  // A screen change reaches the layout in the next frame.
  engine.SetScreenSize(1080, 1920);
  engine.Step(kDt);
  ExpectNear(button->position(), Vec3(980, 1820, 0));
}

TEST_F(CanvasTest, RootOverlayCanvasIgnoresItsOwnAndParentPlacement) {
  SceneObject* holder = SceneObject::Create("Holder");
  holder->transform()->set_position({500, -300, 40});
  Canvas* popup = MakeCanvas("Popup", 0, holder);
  RectTransform* centre = MakeRect("Centre", popup, {0, 0}, {10, 10});
  popup->transform()->set_position({0, 0, 0});  // what a pool does to a popped window
  ExpectNear(popup->transform()->position(), Vec3(540, 960, 0));
  ExpectNear(centre->position(), Vec3(540, 960, 0));
  // A nested canvas is a plain rectangle of its parent.
  Canvas* nested = MakeCanvas("Nested", 5, centre->object());
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), popup);
  EXPECT_EQ(nested->effectiveSortingOrder(), 0);
  ExpectNear(nested->transform()->position(), Vec3(540, 960, 0));
}

TEST_F(CanvasTest, CameraCanvasCoversTheScreenInFrontOfTheCamera) {
  SceneObject* cam_object = SceneObject::Create("Camera");
  Camera* cam = cam_object->AddComponent<Camera>();
  cam_object->transform()->set_position({0, 10, -20});
  Canvas* c = MakeCanvas("World UI");
  c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  c->worldCamera = cam;
  c->planeDistance = 50;
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(c->isPixelSpace());
  EXPECT_EQ(c->eventCamera(), cam);
  RectTransform* corner = MakeRect("Corner", c, {0, 0}, {10, 10});
  corner->set_anchorMin({1, 0});
  corner->set_anchorMax({1, 0});
  const Vec3 screen = cam->WorldToScreenPoint(corner->position());
  ExpectNear(screen, Vec3(1080, 0, 50), 1e-2f);
  ExpectNear(cam->WorldToScreenPoint(c->transform()->position()), Vec3(540, 960, 50), 1e-2f);
}

}  // namespace
}  // namespace tb::testing
