// Gradient bakes and what they own; the texture scroll, the bone swing, the
// flip-book, the shader values and the path scaler.
#include "effects/QZMaterialAnimation.h"
#include "effects/QZPathCreatorScaler.h"
#include "effects/QZShaderValueHandleDissolve.h"
#include "effects/QZSimpleBoneAnimation.h"
#include "effects/QZTextureGradientMakerBaseByGradient.h"
#include "effects/QZTextureGradientMakerMesh.h"
#include "effects/QZTextureGradientMakerUIImage.h"
#include "effects/QZUISpriteAnimation.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

using Maker = QZTextureGradientMakerBase;

class TextureAndSpriteTest : public EffectsTest {
 protected:
  // Texel x of a horizontal bake of `stops`.
  static std::vector<tb::Color> Bake(const std::vector<QZGradientColorItem>& stops, float spread) {
    // Runs the makers' static steps directly, without a scene: stops become bands, and each texel
    // asks ColorAt for its colour. The last callback returns 1 everywhere, so no shape is cut out
    // of the strip.
    const auto bands = Maker::_FillColorInfoToGradientColorInfo(stops, spread);
    std::vector<tb::Color> out;
    auto t = Maker::Bake(
        256, 1, false, [&](float v) { return Maker::ColorAt(bands, v); }, [](int, int) { return 1.0f; });
    for (int x = 0; x < 256; ++x) out.push_back(t->GetPixel(x, 0));
    return out;
  }
  // Compares after conversion to 8-bit channels, so float differences too small to change a stored
  // byte do not count.
  static bool Is(const tb::Color& c, const tb::Color& want) { return tb::ToColor32(c) == tb::ToColor32(want); }
};

TEST_F(TextureAndSpriteTest, StopsBecomeBandsWithNarrowBlends) {
  const tb::Color red = tb::Color::red, green = tb::Color::green, blue = tb::Color::blue, white = tb::Color::white;
  // The expected edges fit texel x sampling x / 256, with a spread of 0.05 reaching 0.025 to each
  // side of a stop. Around 0.5 the blend runs from 0.475 to 0.525: texel 121 (0.4727) is still
  // red, 122 (0.4766) is mixed, 134 (0.5234) is still mixed and 135 (0.5273) is pure green.
  auto texels = Bake({{0, red}, {0.5f, green}, {1, blue}}, 0.05f);
  EXPECT_TRUE(Is(texels[0], red) && Is(texels[121], red));
  EXPECT_FALSE(Is(texels[122], red) || Is(texels[122], green));
  EXPECT_FALSE(Is(texels[134], green));
  EXPECT_TRUE(Is(texels[135], green) && Is(texels[249], green));
  // The blend around 1 begins at 0.975, between texel 249 (0.9727) and texel 250 (0.9766). It
  // would end at 1.025, but the last texel samples 0.9961.
  EXPECT_FALSE(Is(texels[250], green));
  EXPECT_FALSE(Is(texels[255], blue));  // the blend around 1 never reaches pure blue
  // A first stop at 0.2 starts the colour only with three or more stops.
  texels = Bake({{0.2f, red}, {0.5f, green}, {0.8f, blue}}, 0.05f);
  // Texel 50 samples 0.195, just before the first stop, and is white; texel 52 samples 0.203 and
  // is pure red, so this edge has no blend. With the two stops below, red fills the strip from
  // texel 0.
  EXPECT_TRUE(Is(texels[50], white));
  EXPECT_TRUE(Is(texels[52], red));
  texels = Bake({{0.2f, red}, {0.5f, green}}, 0.05f);
  EXPECT_TRUE(Is(texels[0], red));
  // No spread: hard edges at the stops.
  texels = Bake({{0, red}, {0.5f, green}}, 0.0f);
  // Texel 127 samples 0.496 and texel 128 exactly 0.5; a value equal to a stop belongs to the band
  // that starts there.
  EXPECT_TRUE(Is(texels[127], red));
  EXPECT_TRUE(Is(texels[128], green));
}

// The UI image keeps its sprite's shape; the maker lets each bake go on the next, on revert and on its end.
TEST_F(TextureAndSpriteTest, AUIImageBakeKeepsTheShapeAndTheMakerOwnsOnlyItsLastBake) {
  auto texture = std::make_shared<tb::Texture2D>(8, 8);
  texture->Fill(tb::Color::white);
  // The one clear texel stands for the sprite's shape: after a bake it must still be transparent
  // while its neighbours take the gradient.
  texture->SetPixel(0, 0, tb::Color::clear);
  engine->System<tb::AssetCache<tb::Texture2D>>().Add("Textures/Bar", texture);
  engine->System<tb::AssetCache<tb::Sprite>>().Add(
      "Sprites/Bar", tb::Sprite::Create(texture, tb::Rect{0, 0, 8, 8}, tb::Vec2(0.5f), 50.0f, tb::Vec4(1, 1, 1, 1)));
  // The image starts with a red tint, the sprite with 50 pixels per unit and a border of 1, so the
  // checks can tell carried-over values from replaced ones.
  tb::SceneObject* o = Spawn(R"({"name": "Bar", "components": [{"type": "RectTransform"},
      {"type": "Image", "sprite": {"asset": "Sprites/Bar"}, "color": "#FF0000FF"},
      {"type": "QZTextureGradientMakerUIImage", "_image": {"ref": "Bar"}}]})");
  auto* maker = o->GetComponent<QZTextureGradientMakerUIImage>();
  auto* image = o->GetComponent<tb::Image>();
  const auto original = image->sprite();
  // A single stop fills the whole bake with its colour, whatever the direction.
  maker->ApplyGradient({{0, tb::Color::blue}}, Maker::QZShaderKind::ShaderSprite, false);
  ASSERT_NE(image->sprite(), original);
  // The tint multiplies the sprite's colours, so a red one would turn the blue bake black. It is
  // set to white for the bake, and Revert has to bring the red back.
  EXPECT_EQ(image->color(), tb::Color::white);
  // The bake takes the size of the sprite's texture, not the 256 texels of a mesh bake.
  EXPECT_EQ(image->sprite()->texture()->width(), 8);
  EXPECT_EQ(image->sprite()->pixelsPerUnit(), 50.0f);
  EXPECT_EQ(image->sprite()->border(), tb::Vec4(1, 1, 1, 1));
  EXPECT_EQ(image->sprite()->texture()->GetPixel(0, 0).a, 0.0f);
  EXPECT_TRUE(Is(image->sprite()->texture()->GetPixel(3, 3), tb::Color::blue));
  // Weak pointers watch the bakes without keeping them alive; a shared pointer held here would
  // stop them from ever expiring.
  std::weak_ptr<tb::Sprite> first = image->sprite();
  std::weak_ptr<tb::Texture2D> firstTexture = maker->bakedTexture();
  maker->ApplyGradient({{0, tb::Color::green}}, Maker::QZShaderKind::ShaderSprite, false);
  // Both the sprite and its texture must be gone, which shows that neither the image nor the maker
  // still holds the earlier bake.
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(firstTexture.expired());
  std::weak_ptr<tb::Sprite> second = image->sprite();
  maker->Revert();
  EXPECT_EQ(image->sprite(), original);
  EXPECT_EQ(image->color(), tb::Color::red);
  EXPECT_TRUE(second.expired());
  // No stops: nothing baked, the image stays as it is.
  maker->ApplyGradient({}, Maker::QZShaderKind::ShaderSprite, false);
  EXPECT_EQ(image->sprite(), original);
  // Baked once more after the revert, so that destroying the object has a live bake to let go.
  maker->ApplyGradient({{0, tb::Color::green}}, Maker::QZShaderKind::ShaderSprite, false);
  std::weak_ptr<tb::Sprite> third = image->sprite();
  tb::DestroyImmediate(o);
  engine->Step(kFrame64);  // the image's memory goes between frames
  EXPECT_TRUE(third.expired());
}

TEST_F(TextureAndSpriteTest, AMeshBakeGoesToTheShadersTexture) {
  tb::SceneObject* o = Spawn(R"({"name": "Water", "components": [{"type": "MeshRenderer", "materials": [{"name": "W"}]},
      {"type": "QZTextureGradientMakerMesh", "_renderer": {"ref": "Water"}}]})");
  auto* maker = o->GetComponent<QZTextureGradientMakerMesh>();
  // With true as the last argument the gradient runs along the height, hence the 256 checked
  // there. This shader kind also gets one colour property set to black.
  maker->ApplyGradient({{0, tb::Color::red}, {1, tb::Color::blue}}, Maker::QZShaderKind::ShaderWaterElemental, true);
  auto m = o->GetComponent<tb::MeshRenderer>()->material();
  EXPECT_EQ(m->GetTexture("Texture2D_3bf6694835d8428daa0dc9d075d35a4e"), maker->bakedTexture());
  EXPECT_EQ(maker->bakedTexture()->height(), 256);
  EXPECT_EQ(m->GetColor("Color_b5047fd8cf8b46c8a3233606cd9b4ae9"), tb::Color::black);
  maker->ApplyGradient({{0, tb::Color::red}}, Maker::QZShaderKind::ShaderToonyColorsPro, false);
  // The shader kind decides which property takes the bake. The material pointer fetched before the
  // second bake still sees it, so the maker writes into the same material.
  EXPECT_EQ(m->mainTexture(), maker->bakedTexture());
  // No stops give a white gradient. A single stop colours the whole range, so 0.9 is red although
  // the stop lies at 0.3.
  EXPECT_TRUE(Is(QZTextureGradientMakerBaseByGradient::GradientOf({}).Evaluate(0.5f), tb::Color::white));
  EXPECT_TRUE(
      Is(QZTextureGradientMakerBaseByGradient::GradientOf({{0.3f, tb::Color::red}}).Evaluate(0.9f), tb::Color::red));
}

TEST_F(TextureAndSpriteTest, TheScrollFollowsItsSpeedFactorAndStaysWrapped) {
  tb::SceneObject* o = Spawn(R"({"name": "Honey", "components": [{"type": "MeshRenderer", "materials": [{"name": "H"}]},
      {"type": "QZMaterialAnimation", "_moveSpeed": [0, -0.5]}]})");
  auto* scroll = o->GetComponent<QZMaterialAnimation>();
  auto m = o->GetComponent<tb::MeshRenderer>()->material();
  IMaterialAnimation* seen = scroll;  // as the bear's finish action sees it
  seen->set_SpeedMultiplier(5);
  Advance(0.25);
  // -0.5 per second * 5 * 0.25 s = -0.625, and adding 1 brings it into the range from 0 up to but
  // not including 1.
  EXPECT_NEAR(m->GetTextureOffset("_BaseMap").y, 0.375f, 1e-5f);  // -0.625 wrapped
  seen->set_SpeedMultiplier(0);
  Advance(1.0);
  // A multiplier of 0 holds the offset where it is; it does not send it back to 0.
  EXPECT_NEAR(m->GetTextureOffset("_BaseMap").y, 0.375f, 1e-5f);
  seen->set_SpeedMultiplier(1);
  // One hour in half-second frames moves the offset by -1800 in total. Wrapping keeps the stored
  // value small, so its float precision does not wear away.
  Advance(3600.0, 0.5);
  EXPECT_GE(scroll->offset().y, 0.0f);
  EXPECT_LT(scroll->offset().y, 1.0f);
  // A material index outside the renderer's list scrolls nothing, silently.
  tb::SceneObject* bad = Spawn(R"({"name": "Bad", "components": [{"type": "MeshRenderer", "materials": [{"name": "H"}]},
      {"type": "QZMaterialAnimation", "_indexOfMaterial": 3}]})");
  Advance(0.5);
  EXPECT_EQ(bad->GetComponent<QZMaterialAnimation>()->offset(), tb::Vec2(0.0f));
}

TEST_F(TextureAndSpriteTest, ABoneSwingsRestsAndNeverPassesItsKey) {
  // One cycle is a 0.25 s swing and a 0.25 s rest, so the 64 frames below cover two. The pattern's
  // slopes of 3 make it steep at both ends, where a frame running past the end would overshoot
  // most.
  tb::SceneObject* o = Spawn(R"({"name": "Arm", "components": [{"type": "QZSimpleBoneAnimation", "_autoStart": true,
      "_loop": true, "_bone": {"ref": "Arm/Bone"}, "_duration": 0.25, "_pauseTimePerEachLoop": 0.25,
      "_transformKey": {"useRotation": true, "localRotation": [0, 0, 40]},
      "_transformPattern": [[0, 0, 3, 3], [1, 1, 3, 3]]}], "children": [{"name": "Bone"}]})");
  tb::Transform* bone = o->transform()->Find("Bone");
  float peak = 0;
  for (int i = 0; i < 64; ++i) {
    engine->Step(kFrame64);
    peak = std::max(peak, bone->localEulerAngles().z);
  }
  // The peak must be the key's 40 degrees: less would mean the end pose is skipped, more that it
  // is passed.
  EXPECT_NEAR(peak, 40.0f, 1e-3f);
  // No time to run: the end pose at once, no NaN.
  tb::SceneObject* snap = Spawn(R"({"name": "Snap", "components": [{"type": "QZSimpleBoneAnimation", "_autoStart": true,
      "_bone": {"ref": "Snap/Bone"}, "_duration": 0, "_pauseTimePerEachLoop": 0,
      "_transformKey": {"usePosition": true, "localPosition": [0, 1, 0]}}], "children": [{"name": "Bone"}]})");
  // The game is paused before any further frame runs, yet the end pose is still expected.
  tb::Time::Pause("ad");
  Advance(0.1);
  EXPECT_EQ(snap->transform()->Find("Bone")->localPosition().y, 1.0f);
}

TEST_F(TextureAndSpriteTest, AFlipBookCyclesPausesAndHoldsItsLastFrameWhenCounted) {
  // The sprites need no texture, because the test tells them apart by pointer.
  for (int i = 0; i < 4; ++i)
    engine->System<tb::AssetCache<tb::Sprite>>().Add("Sprites/F" + std::to_string(i),
                                                     tb::Sprite::Create(nullptr, tb::Rect{0, 0, 8, 8}));
  tb::SceneObject* o = Spawn(R"({"name": "Hand", "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "QZUISpriteAnimation", "_imageSprite": {"ref": "Hand"}, "_iteration": 2, "_duration": 0.25,
       "_pauseTimeIteration": 0.25, "_useUnscaleTime": true,
       "_sprites": [{"asset": "Sprites/F0"}, {"asset": "Sprites/F1"}, {"asset": "Sprites/F2"}, {"asset": "Sprites/F3"}]}]})");
  auto* book = o->GetComponent<QZUISpriteAnimation>();
  auto* image = o->GetComponent<tb::Image>();
  const auto frame = [&](int i) {
    return engine->System<tb::AssetCache<tb::Sprite>>().Load("Sprites/F" + std::to_string(i));
  };
  book->StartAnimation();
  // StartAnimation shows the first sprite itself, before any frame has run.
  EXPECT_EQ(image->sprite(), frame(0));
  tb::Time::Pause("tutorial");  // real time: it plays while the game is paused
  // Records a sprite when it differs from the one before, so a sprite held through a pause counts
  // once. Two 0.25 s cycles with their pauses fit into 1 s; the 128 frames run for 2 s, so an
  // unwanted third cycle would be listed too.
  std::vector<int> shown;
  for (int i = 0; i < 128; ++i) {
    engine->Step(kFrame64);
    for (int f = 0; f < 4; ++f)
      if (image->sprite() == frame(f) && (shown.empty() || shown.back() != f)) shown.push_back(f);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_TRUE(book->IsPlaying());  // finished, still started
  book->StopAnimation();
  auto* empty =
      SpawnComponent<QZUISpriteAnimation>(R"({"name": "Empty", "components": [{"type": "QZUISpriteAnimation"}]})");
  empty->StartAnimation();
  // With no sprites there is nothing to play, so the start is refused and the component does not
  // count as playing.
  EXPECT_FALSE(empty->IsPlaying());
}

TEST_F(TextureAndSpriteTest, ShaderValuesAndThePathScale) {
  tb::SceneObject* o =
      Spawn(R"({"name": "Figure", "components": [{"type": "MeshRenderer", "materials": [{"name": "D"}]},
      {"type": "QZShaderValueHandleDissolve"}]})");
  auto* dissolve = o->GetComponent<QZShaderValueHandleDissolve>();
  engine->Step(kFrame64);
  auto m = o->GetComponent<tb::MeshRenderer>()->material();
  EXPECT_EQ(m->GetVector("_DissolveDirection"), tb::Vec4(0, 180, 0, 0));
  dissolve->SetShaderLevel(1.5f);
  // The offset falls as the level rises: 1.5 gives -1.0 and 0 gives 0.57.
  EXPECT_NEAR(m->GetVector("_DissolveOffest").y, -1.0f, 1e-6f);
  dissolve->SetShaderLevel(0.0f);
  EXPECT_NEAR(m->GetVector("_DissolveOffest").y, 0.57f, 1e-6f);

  tb::SceneObject* parent = Spawn(R"({"name": "Parent", "transform": {"scale": [2, 4, 0]},
      "children": [{"name": "Path", "components": [{"type": "QZPathCreatorScaler", "_originalScaleInWorld": 1}]}]})");
  engine->Step(kFrame64);
  const tb::Vec3 local = parent->transform()->Find("Path")->localScale();
  // The local scale is the wanted world scale divided by the parent's: 1 / 2 = 0.5 and 1 / 4 =
  // 0.25. Dividing by the parent's zero z is impossible, so that axis keeps its 1.
  EXPECT_EQ(local, tb::Vec3(0.5f, 0.25f, 1.0f));  // a zero axis is left alone
}

}  // namespace
}  // namespace effectstest
