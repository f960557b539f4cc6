/*
 * Drives canvases through a stepped engine and checks the scale, size and placement they settle
 * on, then how often they recompute them. Layout is brought up to date in two ways: by stepping a
 * frame, or by Canvas::ForceUpdateCanvases when a test wants the result at once. The longest test
 * builds a small board of elements per case, applies one change and compares the canvas's refresh
 * counter and the resulting geometry with those of a forced refresh. Tests on the shared fixture
 * start from a 1080 x 1920 screen, where one canvas unit is one pixel.
 */
#include <functional>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

namespace tb::testing {
namespace {

using CanvasTest = UITest;

// Each case gives a screen, a match value and the expected scale against the 1080 x 1920
// reference. Match 0 takes the width ratio and match 1 the height ratio. For 540 x 1920 the ratios
// are 0.5 and 1, and halfway in log space is their geometric mean, 0.7071, where a plain average
// would give 0.75.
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
    // Asks the scaler directly first, so a failure here points at the formula and one further down
    // at how the canvas applies it.
    EXPECT_NEAR(scaler->ScaleFor(c.w, c.h), c.scale, 1e-5) << c.w << "x" << c.h << " m=" << c.match;
    engine.SetScreenSize(c.w, c.h);
    // No frame is stepped in this loop, so without the forced update the canvas would still hold
    // the layout of the previous screen size.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5);
    const Vec2 size = canvas->size();
    // Canvas size is the screen divided by the scale: 720 x 1280 at 2/3 gives 1080 x 1920 units
    // again.
    EXPECT_NEAR(size.x, c.w / c.scale, 1e-2);
    EXPECT_NEAR(size.y, c.h / c.scale, 1e-2);
  }
}

TEST_F(CanvasTest, OverlayWorldPositionIsScreenPixels) {
  engine.SetScreenSize(720, 1280);
  Canvas::ForceUpdateCanvases();
  // Top-right corner button, 100 canvas units in from each edge.
  RectTransform* button = MakeRect("Button", canvas, {-100, -100}, {200, 80});
  // MakeRect leaves the default centre anchors. Moving both to (1, 1) makes the -100 offsets count
  // from the top-right corner.
  button->set_anchorMin({1, 1});
  button->set_anchorMax({1, 1});
  // The scale is 2/3 on this screen, so 100 units are 66.67 pixels and the button's pivot lands
  // near (653.33, 1213.33).
  ExpectNear(button->position(), Vec3(720 - 100 * 2 / 3.0f, 1280 - 100 * 2 / 3.0f, 0));
  RectTransform* icon = MakeRect("Icon", button, {50, 0}, {20, 20});
  // The icon hangs from the button's centre, so its 50 units become 33.33 pixels and the button's
  // own size does not matter.
  ExpectNear(icon->position(), button->position() + Vec3(50 * 2 / 3.0f, 0, 0));
  ExpectNear(icon->lossyScale(), Vec3(2 / 3.0f), 1e-5f);
  // Writing a pixel position back lands where asked.
  icon->set_position({100, 200, 0});
  ExpectNear(icon->position(), Vec3(100, 200, 0));
  // A screen change reaches the layout in the next frame.
  engine.SetScreenSize(1080, 1920);
  engine.Step(kDt);
  // At 1080 x 1920 the scale is 1 again, so the corner offsets are a full 100 pixels: 1080 - 100
  // and 1920 - 100.
  ExpectNear(button->position(), Vec3(980, 1820, 0));
}

// The holder has no canvas, so the popup is a root canvas even though it has a parent. Neither the
// holder's offset nor a position written to the popup itself may shift it: its centre stays at
// (540, 960), half the screen.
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
  // The order of 5 asked for by the nested canvas has no effect here. It sorts with its root,
  // whose order is 0.
  EXPECT_EQ(nested->effectiveSortingOrder(), 0);
  ExpectNear(nested->transform()->position(), Vec3(540, 960, 0));
}

// Projects canvas points back through the camera, so the check does not depend on the camera's
// field of view or on where it stands.
TEST_F(CanvasTest, CameraCanvasCoversTheScreenInFrontOfTheCamera) {
  SceneObject* cam_object = SceneObject::Create("Camera");
  Camera* cam = cam_object->AddComponent<Camera>();
  cam_object->transform()->set_position({0, 10, -20});
  Canvas* c = MakeCanvas("World UI");
  c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  c->worldCamera = cam;
  c->planeDistance = 50;
  // The mode, camera and distance are plain fields set after the canvas was made, so the layout is
  // forced before anything is read.
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(c->isPixelSpace());
  EXPECT_EQ(c->eventCamera(), cam);
  RectTransform* corner = MakeRect("Corner", c, {0, 0}, {10, 10});
  corner->set_anchorMin({1, 0});
  corner->set_anchorMax({1, 0});
  const Vec3 screen = cam->WorldToScreenPoint(corner->position());
  // The corner is anchored at the bottom right, which must project to pixel (1080, 0). The z of a
  // screen point is its depth from the camera, here the plane distance of 50. The looser tolerance
  // allows for rounding in the projection and back.
  ExpectNear(screen, Vec3(1080, 0, 50), 1e-2f);
  ExpectNear(cam->WorldToScreenPoint(c->transform()->position()), Vec3(540, 960, 50), 1e-2f);
}

// A canvas under a plain holder, with a corner button, a label on it and an icon.
struct Board {
  SceneObject* holder = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* button = nullptr;
  Text* label = nullptr;
  Image* icon = nullptr;
};

// Everything a reader of the layout sees, to compare bit for bit.
std::vector<float> Geometry(const Board& b) {
  // Scale and size come first, then corners and scale for each element. The order is fixed, so two
  // results can be compared entry by entry.
  std::vector<float> out{b.canvas->scaleFactor(), b.canvas->size().x, b.canvas->size().y};
  // The four pointers have different types, so each is cast to the common base to let the list
  // have one element type.
  for (const Component* c : {static_cast<const Component*>(b.canvas), static_cast<const Component*>(b.button),
                             static_cast<const Component*>(b.label), static_cast<const Component*>(b.icon)}) {
    // The cast is unchecked. It holds because every element of a board is built on an object made
    // by RectTransform::Create.
    const auto* rt = static_cast<const RectTransform*>(c->transform());
    for (const Vec3& p : rt->worldCorners()) out.insert(out.end(), {p.x, p.y, p.z});
    const Vec3 scale = rt->lossyScale();
    out.insert(out.end(), {scale.x, scale.y, scale.z});
  }
  return out;
}

// What a change may reach besides its board: the engine and the fixture's canvas.
struct Env {
  // A reference, so a case that sets the screen size acts on the fixture's engine itself.
  Engine& engine;
  Canvas* main;
};

// Guards both sides of skipping work: a change the canvas depends on must cause a refresh in the
// next frame, and any other listed change must cause none. The counter alone would not show a
// refresh that left stale values, so the geometry is also compared with that of a forced refresh.
// To add a case, give its name, whether it refreshes and the change, plus a setup if the change
// has no visible effect at 1080 x 1920.
TEST_F(CanvasTest, RefreshesOnlyInFramesWhereSomethingItReadsChanged) {
  struct Case {
    const char* change;
    bool refreshes;  // whether the refresh reads what changed
    std::function<void(Board&, Env&)> apply;
    // Runs and settles before the counter is read, so its own refresh is not taken for that of the
    // change. Match needs this: at 1080 x 1920 both ratios are 1 and no match value alters the
    // scale, while at 1080 x 2340 going from 0 to 1 moves it from 1 to 1.21875.
    std::function<void(Board&, Env&)> setup = nullptr;  // a frame before the change
  };
  const Case cases[] = {
      {"screen size", true, [](Board&, Env& t) { t.engine.SetScreenSize(720, 1280); }},
      {"scaler's match with a screen of another shape", true,
       [](Board& b, Env&) { b.canvas->object()->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1; },
       [](Board&, Env& t) { t.engine.SetScreenSize(1080, 2340); }},
      {"scaler's mode", true,
       [](Board& b, Env&) {
         auto* scaler = b.canvas->object()->GetComponent<CanvasScaler>();
         scaler->scaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
         scaler->scaleFactor = 2;
       }},
      {"scaler disabled", true,
       [](Board& b, Env&) { b.canvas->object()->GetComponent<CanvasScaler>()->set_enabled(false); },
       [](Board&, Env& t) { t.engine.SetScreenSize(540, 960); }},
      {"scaler destroyed", true,
       [](Board& b, Env&) { DestroyImmediate(b.canvas->object()->GetComponent<CanvasScaler>()); },
       [](Board&, Env& t) { t.engine.SetScreenSize(540, 960); }},
      {"canvas's anchors written", true,
       [](Board& b, Env&) {
         // A root overlay canvas places its own rectangle, so values written to it from outside
         // must be noticed and overwritten. The same goes for the pivot, size, scale, rotation and
         // position cases below.
         static_cast<RectTransform*>(b.canvas->transform())->set_anchorMin({0.2f, 0.3f});
       }},
      {"canvas's pivot written", true,
       [](Board& b, Env&) {
         static_cast<RectTransform*>(b.canvas->transform())->set_pivot({0, 1});
       }},
      {"canvas's size written", true,
       [](Board& b, Env&) {
         static_cast<RectTransform*>(b.canvas->transform())->set_sizeDelta({10, 10});
       }},
      {"canvas's scale written", true, [](Board& b, Env&) { b.canvas->transform()->set_localScale(Vec3(3)); }},
      {"canvas's rotation written", true,
       [](Board& b, Env&) {
         b.canvas->transform()->set_localEulerAngles({0, 0, 30});
       }},
      {"canvas's position written", true,
       [](Board& b, Env&) {
         b.canvas->transform()->set_position({1, 2, 3});
       }},
      {"parent moved and scaled", true,
       [](Board& b, Env&) {
         // The canvas keeps its place on the screen whatever its parent does, so a moved or scaled
         // parent means its local placement has to be worked out again.
         b.holder->transform()->set_position({-40, 70, 5});
         b.holder->transform()->set_localScale(Vec3(0.5f));
       }},
      {"re-parented under another canvas", true,
       [](Board& b, Env& t) { b.canvas->transform()->SetParent(t.main->transform(), false); }},
      {"re-parented to the top", true, [](Board& b, Env&) { b.canvas->transform()->SetParent(nullptr, false); }},
      {"a canvas added above", true, [](Board& b, Env&) { b.holder->AddComponent<Canvas>(); }},
      {"render mode", true, [](Board& b, Env&) { b.canvas->renderMode = Canvas::RenderMode::WorldSpace; }},
      {"canvas disabled and enabled", true,
       [](Board& b, Env&) {
         // The state ends as it began, yet a refresh is expected: comparing values before and
         // after is not enough to decide that nothing happened.
         b.canvas->set_enabled(false);
         b.canvas->set_enabled(true);
       }},
      {"canvas's object deactivated and activated", true,
       [](Board& b, Env&) {
         b.holder->SetActive(false);
         b.holder->SetActive(true);
       }},
      // The refresh places the canvas's own rectangle only: what lies below
      // it is laid out when read, and drawn parts take no part.
      {"text, font size", false,
       [](Board& b, Env&) {
         b.label->set_text("1.5K");
         b.label->set_fontSize(80);
       }},
      {"colour, raycast target", false,
       [](Board& b, Env&) {
         b.icon->set_color(Color(1, 0, 0, 0.5f));
         b.icon->raycastTarget = false;
       }},
      {"sprite", false,
       [](Board& b, Env&) {
         b.icon->set_sprite(Sprite::Create(nullptr, Rect{0, 0, 32, 32}));
       }},
      {"graphic disabled", false, [](Board& b, Env&) { b.icon->set_enabled(false); }},
      {"element deactivated", false, [](Board& b, Env&) { b.icon->object()->SetActive(false); }},
      {"element moved and resized", false,
       [](Board& b, Env&) {
         b.button->set_anchoredPosition({-300, -20});
         b.button->set_sizeDelta({400, 90});
         b.button->set_anchorMin({0.5f, 1});
       }},
      {"element re-parented", false,
       [](Board& b, Env&) { b.icon->transform()->SetParent(b.canvas->transform(), false); }},
  };
  Env env{engine, canvas};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The engine is shared by all cases and some leave another screen size behind, so each one
    // starts by restoring it.
    engine.SetScreenSize(1080, 1920);
    Board b;
    b.holder = SceneObject::Create("Holder");
    b.canvas = MakeCanvas("Board", 0, b.holder);
    b.button = MakeRect("Button", b.canvas, {-100, -100}, {200, 80});
    b.button->set_anchorMin({1, 1});
    b.button->set_anchorMax({1, 1});
    b.label = MakeRect("Label", b.button, {0, 0}, {180, 60})->object()->AddComponent<Text>();
    b.icon = MakeImage("Icon", b.button, {50, 0}, {20, 20});
    // Lets the refreshes caused by building the board finish before anything is counted.
    engine.StepFrames(2, kDt);
    if (c.setup) {
      c.setup(b, env);
      engine.Step(kDt);
    }
    const std::uint64_t settled = b.canvas->refreshCount();
    engine.StepFrames(3, kDt);
    // Without this check, a canvas that refreshed every frame would pass all the cases that expect
    // a refresh.
    EXPECT_EQ(b.canvas->refreshCount(), settled) << "frames without a change";

    const std::uint64_t before = b.canvas->refreshCount();
    c.apply(b, env);
    // One frame has to be enough; a refresh that came a frame late would fail here.
    engine.Step(kDt);
    const std::uint64_t after = b.canvas->refreshCount();
    if (c.refreshes)
      EXPECT_GT(after, before);
    else
      EXPECT_EQ(after, before);
    // Read before the forced refresh, so it holds what the ordinary frame produced. Reading it
    // afterwards would compare the forced result with itself.
    const std::vector<float> seen = Geometry(b);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(seen, Geometry(b)) << "differs from a full refresh";
    engine.StepFrames(3, kDt);
    // The forced refresh counts as one even though nothing had changed, and the three quiet frames
    // after it must add nothing.
    EXPECT_EQ(b.canvas->refreshCount(), after + 1) << "only the forced refresh after the change";
    DestroyImmediate(b.holder);
    DestroyImmediate(b.canvas->object());
  }
}

// With full_work set, idle frames refresh as well: five steps must add exactly five. The setting
// is passed to the engine's constructor, so this test builds its own engine instead of using the
// fixture's.
TEST(CanvasFullWork, RefreshesEveryFrame) {
  EngineConfig config;
  config.full_work = true;
  CheckedEngine engine(config);
  RectTransform* rt = RectTransform::Create("Canvas");
  Canvas* canvas = rt->object()->AddComponent<Canvas>();
  engine.Step(1.0 / 60);
  const std::uint64_t before = canvas->refreshCount();
  engine.StepFrames(5, 1.0 / 60);
  EXPECT_EQ(canvas->refreshCount(), before + 5);
}

}  // namespace
}  // namespace tb::testing
