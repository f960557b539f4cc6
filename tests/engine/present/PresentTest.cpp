// The renderer on small scenes of its own: fills, masks, canvas order, rich
// text, cameras and meshes, and what it refuses (no mesh, a broken font).
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/present/DrawList.h"
#include "engine/present/Font.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/present/PictureSupport.h"
#include "tests/engine/ui/UITestSupport.h"

namespace tb::testing {
namespace {

// Fixture for tests that draw the whole scene and then read single pixels back. Tests place things
// in canvas units from the centre, and At turns such a point into the screen pixel that Picture is
// asked about.
class PresentTest : public UITest {
 protected:
  // Screen pixels of a point given in canvas units from the centre.
  Vec2 At(float x, float y) const { return Screen({x, y}); }
  // Holds the pixels of the latest Draw, so a test must draw again after each change before it
  // samples.
  Picture picture;
};

TEST_F(PresentTest, FilledImagesShowTheirShareFromTheirOrigin) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Vec2 shown, hidden;  // canvas units from the image's centre (the image is 400 x 400)
  };
  // The radial row with 0.74 sweeps about 266 degrees clockwise from the top. The point (-100,
  // -100) lies at 225 degrees and is covered, while (-100, 100) lies at 315 degrees and is not.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.5f, {-100, 0}, {100, 0}},
      {Image::FillMethod::Horizontal, 1, 0.5f, {100, 0}, {-100, 0}},
      {Image::FillMethod::Vertical, 0, 0.25f, {0, -180}, {0, -20}},
      {Image::FillMethod::Vertical, 1, 0.25f, {0, 180}, {0, 20}},
      // Clockwise from the top: a quarter covers the upper-right quadrant only.
      {Image::FillMethod::Radial360, 2, 0.25f, {100, 100}, {-100, 100}},
      {Image::FillMethod::Radial360, 2, 0.74f, {-100, -100}, {-100, 100}},
      // From the bottom-left corner, clockwise: the half above the diagonal.
      {Image::FillMethod::Radial90, 0, 0.5f, {-100, 150}, {150, -100}},
      {Image::FillMethod::Radial180, 0, 0.5f, {-150, 50}, {150, 50}},
  };
  Image* image = MakeImage("Fill", canvas, {0, 0}, {400, 400});
  image->set_color(Color::red);
  image->type = Image::Type::Filled;
  // One image serves all the rows, so each pass sets method, origin and amount together and no
  // setting carries over from the row before.
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->set_fillAmount(c.amount);
    picture.Draw(engine);
    // The enum is printed as its number, which is enough to find the failing row in the table.
    const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                             std::to_string(c.origin) + " amount " + std::to_string(c.amount);
    EXPECT_TRUE(Near(picture.At(At(c.shown.x, c.shown.y)), Color::red)) << what;
    EXPECT_FALSE(Near(picture.At(At(c.hidden.x, c.hidden.y)), Color::red)) << what;
  }
  // The last row's method and origin are still set, and its half fill covers the left side. The
  // point (-100, 0) would therefore be red if an amount of zero still drew anything.
  image->set_fillAmount(0);
  picture.Draw(engine);
  EXPECT_FALSE(Near(picture.At(At(-100, 0)), Color::red));
}

// The frame reaches 100 units from the centre and its child strip 400 sideways but only 50 up and
// down. That gives a point where both overlap (0, 0), one with the frame alone (0, 80) and one
// with the strip alone, outside the frame (300, 0).
TEST_F(PresentTest, MaskClipsItsChildrenAndCanHideItsOwnGraphic) {
  Image* frame = MakeImage("Frame", canvas, {0, 0}, {200, 200});
  frame->set_color(Color::blue);
  Mask* mask = frame->object()->AddComponent<Mask>();
  Image* wide = MakeImage("Wide", frame, {0, 0}, {800, 100});
  wide->set_color(Color::green);
  picture.Draw(engine);
  EXPECT_TRUE(Near(picture.At(At(0, 0)), Color::green));
  EXPECT_TRUE(Near(picture.At(At(0, 80)), Color::blue));
  EXPECT_FALSE(Near(picture.At(At(300, 0)), Color::green)) << "outside the mask";
  // Hiding the graphic must only drop the frame's own blue. The second picture checks that the
  // child still shows, so the mask's shape goes on counting although it is no longer painted.
  mask->showMaskGraphic = false;
  picture.Draw(engine);
  EXPECT_FALSE(Near(picture.At(At(0, 80)), Color::blue));
  EXPECT_TRUE(Near(picture.At(At(0, 0)), Color::green));
}

// Builds overlapping images on four canvases so that each sampled point decides one ordering rule:
// render mode first, then sorting order, then place in the hierarchy.
TEST_F(PresentTest, CanvasesDrawOverlayOverCameraThenBySortingOrderThenHierarchy) {
  SceneObject* eye = SceneObject::Create("Camera");
  Camera* camera = eye->AddComponent<Camera>();
  eye->transform()->set_position({0, 0, -10});
  // The order of 100 is the highest of the four canvases. If sorting order alone decided, this
  // canvas would cover the overlays.
  Canvas* behind = MakeCanvas("CameraCanvas", 100);
  behind->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  behind->worldCamera = camera;
  behind->planeDistance = 5;
  Canvas::ForceUpdateCanvases();
  MakeImage("Far", behind, {0, 0}, {300, 300})->set_color(Color::yellow);
  Canvas* later = MakeCanvas("Later", 0);
  Canvas* low = MakeCanvas("Low", -1);
  Canvas::ForceUpdateCanvases();
  MakeImage("Base", canvas, {-200, 0}, {300, 300})->set_color(Color::green);
  // Low is filled after Base and at the same place, so the green pixel at (-200, 0) can't come
  // from creation order; only the sorting order of -1 puts Low underneath.
  MakeImage("Low", low, {-200, 0}, {300, 300})->set_color(Color::magenta);
  MakeImage("Later", later, {200, 0}, {300, 300})->set_color(Color::cyan);
  // Base2 is created after the image on Later, yet it must end up beneath it: what counts is the
  // order of the canvases, not the order in which their images were made.
  MakeImage("Base2", canvas, {200, 0}, {300, 300})->set_color(Color::red);
  picture.Draw(engine);
  // The camera canvas (sorting order 100) still lies under every overlay.
  EXPECT_TRUE(Near(picture.At(At(0, 0)), Color::yellow));
  EXPECT_TRUE(Near(picture.At(At(-200, 0)), Color::green)) << "a higher sorting order on top";
  // Far spans x from -150 to 150 and Base from -350 to -50, so both cover -100. This is the point
  // that proves the overlay lies over the camera canvas; at (0, 0) Far has no rival.
  EXPECT_TRUE(Near(picture.At(At(-100, 0)), Color::green));
  EXPECT_TRUE(Near(picture.At(At(200, 0)), Color::cyan)) << "the same order: later in the hierarchy on top";
}

// Counts strongly coloured pixels in regions of the label instead of comparing glyph shapes, so
// the test depends on where letters of each colour fall and not on their exact outlines.
TEST_F(PresentTest, TextShowsItsColourTagsAtItsAlignment) {
  RectTransform* rt = MakeRect("Label", canvas, {0, 0}, {1000, 200});
  Text* text = rt->object()->AddComponent<Text>();
  text->set_fontSize(120);
  text->richText = true;
  text->set_color(Color::white);
  text->set_text("MM<color=#FF0000>MM</color>");
  text->alignment = Text::Alignment::MiddleLeft;
  picture.Draw(engine);
  const auto red = [](const Color& c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };
  // White needs all three channels high and red needs two of them low, so no pixel counts as both,
  // and the blended pixels along letter edges mostly count as neither.
  const auto white = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
  // Left half of the rectangle: the white letters; no tag text drawn anywhere.
  const Vec2 lo = At(-500, -100), mid = At(0, 100), hi = At(500, 100);
  // Two letters at size 120 are given about 120 units each, which puts the change of colour near
  // -500 + 240 = -260.
  EXPECT_GT(picture.Count(lo, At(-260, 100), white), 200);
  EXPECT_GT(picture.Count(At(-260, -100), mid, red), 200);
  // Tag characters drawn as letters would lengthen the line towards this region, so the zero count
  // guards against visible markup as well as wrong alignment.
  EXPECT_EQ(picture.Count(At(100, -100), hi, [&](const Color& c) { return white(c) || red(c); }), 0)
      << "left-aligned text stays left";
  text->alignment = Text::Alignment::MiddleRight;
  picture.Draw(engine);
  // With right alignment the line ends at x = 500, and its last letters are the tagged ones, so
  // red must now appear where the count was zero before.
  EXPECT_GT(picture.Count(At(300, -100), hi, red), 200);
}

// Adds a small lit 3D scene to the canvas fixture: a camera at z = -5 looking along +Z at a cube
// at the origin. The canvas stays active, so a test that wants the camera's picture alone switches
// it off first.
class MeshScene : public PresentTest {
 protected:
  MeshScene() {
    SceneObject* eye = SceneObject::Create("Camera");
    camera = eye->AddComponent<Camera>();
    camera->backgroundColor = Color::black;
    eye->transform()->set_position({0, 0, -5});
    SceneObject::Create("Light")->AddComponent<Light>();
    cube = SceneObject::Create("Cube");
    cube->AddComponent<MeshFilter>()->set_sharedMesh(LoadAsset<Mesh>("Meshes/Cube"));
    renderer = cube->AddComponent<MeshRenderer>();
    // The fixture keeps its own handle on the material, so tests can compare pixels with its
    // colour and check that the renderer still holds the same object.
    material = std::make_shared<Material>("Orange");
    material->set_color({1, 0.5f, 0, 1});
    renderer->set_sharedMaterial(material);
  }
  // The scene objects are held as plain pointers and are not deleted here; only the material is
  // shared by reference count.
  Camera* camera = nullptr;
  SceneObject* cube = nullptr;
  MeshRenderer* renderer = nullptr;
  std::shared_ptr<Material> material;
};

TEST_F(MeshScene, MeshesShowTheirMaterialColourLitInFrontOfTheCameraAndInItsMask) {
  canvas->object()->SetActive(false);
  picture.Draw(engine);
  const Vec2 centre(540, 960);
  // Lighting changes the brightness of the face, so the pixel is checked with Shaded; the unlit
  // background below can be compared directly with Near.
  EXPECT_TRUE(Shaded(picture.At(centre), material->color())) << "the cube's front face";
  EXPECT_TRUE(Near(picture.At({40, 40}), Color::black)) << "the camera's clear colour around it";
  // Drawing reads the shared material: no per-renderer copy is made.
  EXPECT_EQ(renderer->sharedMaterial(), material);
  // A camera that does not see the cube's layer draws only its clear colour.
  camera->cullingMask = ~(1 << cube->layer());
  picture.Draw(engine);
  EXPECT_TRUE(Near(picture.At(centre), Color::black));
  // A mask of -1 has every bit set, so the camera sees all layers again, the cube's included.
  camera->cullingMask = -1;
  camera->orthographic = true;
  camera->orthographicSize = 1;  // the unit cube fills half the height
  picture.Draw(engine);
  // With an orthographic size of 1, one world unit is 960 pixels on a screen 1920 high. The cube's
  // half height of 0.5 becomes 480 pixels, so 400 above the centre is inside it and 560 is
  // outside.
  EXPECT_TRUE(Shaded(picture.At(centre + Vec2(0, 400)), material->color()));
  EXPECT_TRUE(Near(picture.At(centre + Vec2(0, 560)), Color::black));
}

// The texture is both the second camera's target and the source of the panel's sprite. One Draw
// must therefore render that camera before it draws the panel, or the panel would show a texture
// without the cube.
TEST_F(MeshScene, ACameraWithATargetTextureShowsOnTheImageOfThatTexture) {
  // A second camera sees the cube on a green ground into a texture; a panel shows it.
  SceneObject* eye = SceneObject::Create("ViewCamera");
  Camera* view = eye->AddComponent<Camera>();
  eye->transform()->set_position({0, 0, -3});
  view->backgroundColor = Color::green;
  view->targetTexture = std::make_shared<Texture2D>(128, 128);
  // The panel sits high on the screen, clear of the middle where the main camera shows its own
  // cube, so the two pictures can be sampled separately.
  Image* panel = MakeImage("Panel", canvas, {300, 600}, {300, 300});
  panel->set_sprite(Sprite::Create(view->targetTexture, Rect{0, 0, 128, 128}));
  picture.Draw(engine);
  const Vec2 centre = At(300, 600);
  EXPECT_TRUE(Shaded(picture.At(centre), material->color())) << "the cube, close up, in the panel's middle";
  // From z = -3 the cube fills only about a third of the view's half height, so a point this near
  // the panel's corner shows the ground colour.
  EXPECT_TRUE(Near(picture.At(centre + Vec2(135, 135)), Color::green, 0.05f)) << "the view's clear colour";
  EXPECT_TRUE(Shaded(picture.At({540, 960}), material->color())) << "the main camera still draws the screen";
}

TEST_F(MeshScene, LinesAndParticlesShowTheirColours) {
  // With the cube off, the line and the particles are the only things in front of the camera.
  cube->SetActive(false);
  SceneObject* laser = SceneObject::Create("Laser");
  LineRenderer* line = laser->AddComponent<LineRenderer>();
  line->SetPositions({{-2, 1, 0}, {2, 1, 0}});
  line->startWidth = line->endWidth = 0.3f;
  line->startColor = line->endColor = Color::red;
  line->set_sharedMaterial(std::make_shared<Material>("Line"));
  SceneObject* burst = SceneObject::Create("Burst");
  burst->transform()->set_position({0, -1.5f, 0});
  ParticleSystem* ps = burst->AddComponent<ParticleSystem>();
  ps->startColor = Color::cyan;
  ps->startSpeed = 0;  // the particles stay where they are born
  ps->startSize = 2;
  // Emit creates the particles at once, so nothing has to be stepped before the picture is drawn.
  ps->Emit(3);
  picture.Draw(engine);
  // The camera itself says which pixel a world point lands on. The z of the result is a depth,
  // which the conversion to Vec2 drops.
  const Vec3 on_line = camera->WorldToScreenPoint({0, 1, 0});
  EXPECT_TRUE(Near(picture.At(Vec2(on_line)), Color::red, 0.05f));
  const Vec3 at_burst = camera->WorldToScreenPoint({0, -1.5f, 0});
  EXPECT_TRUE(Near(picture.At(Vec2(at_burst)), Color::cyan, 0.05f));
  ps->Clear();
  picture.Draw(engine);
  EXPECT_FALSE(Near(picture.At(Vec2(at_burst)), Color::cyan, 0.05f)) << "no particle, nothing drawn";
}

// Bare has a material but no mesh and Plain has a mesh but no material, so each lacks exactly one
// of the two things needed for drawing.
TEST_F(MeshScene, AMeshRendererWithoutMeshOrMaterialDrawsNothingAndIsLoggedOnce) {
  canvas->object()->SetActive(false);
  SceneObject* bare = SceneObject::Create("Bare");
  bare->AddComponent<MeshRenderer>()->set_sharedMaterial(material);
  SceneObject* plain = SceneObject::Create("Plain");
  plain->AddComponent<MeshFilter>()->set_sharedMesh(LoadAsset<Mesh>("Meshes/Cube"));
  plain->AddComponent<MeshRenderer>();
  // All three objects stand at the same place, so the cube has to go before a black centre pixel
  // can say anything about the other two.
  cube->SetActive(false);
  LogCapture log;
  // Three pictures but one expected warning per object: the complaint belongs to the renderer and
  // must not come back every frame.
  for (int i = 0; i < 3; ++i) picture.Draw(engine);
  EXPECT_TRUE(Near(picture.At({540, 960}), Color::black));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Bare has no mesh"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Plain has no material"), 1);
}

// The path can be opened but yields no bytes, so it is the loading of the font that fails. The
// creator then returns null and explains itself through the error string.
TEST(PresentOpen, ABrokenFontIsAOneLineErrorAndNoPresenter) {
  PresentOptions options;
  options.font = "/dev/null";
  std::string error;
  std::unique_ptr<Presenter> presenter(tb_CreatePresenter(options, &error));
  EXPECT_FALSE(presenter);
  EXPECT_NE(error.find("cannot load the font /dev/null"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Builds the list straight from an engine with nothing in it, without a presenter or a picture.
TEST(PresentDrawList, TheDrawListOfAnEmptyEngineIsEmptyAndUnlitScenesGetALight) {
  Engine engine;
  present::Font font;
  std::string error;
  // The builder keeps working with this font, so a failed load ends the test here instead of going
  // on to Build.
  ASSERT_TRUE(font.Load(PresentOptions{}.font, "", error)) << error;
  present::DrawListBuilder builder(font);
  present::DrawList list;
  builder.Build(engine, list);
  EXPECT_TRUE(list.cameras.empty());
  EXPECT_TRUE(list.meshes.empty());
  EXPECT_TRUE(list.ui.empty());
  // The engine has no Light, so this one is supplied by the builder; without it the meshes of an
  // unlit scene would have no light to be shaded by.
  EXPECT_EQ(list.light_count, 1);
}

}  // namespace
}  // namespace tb::testing
