// The scene fade, the button shine, the scanner, the result celebrations and
// the hero name; the 3D money flight, the beam and the liquid stream.
#include "effects/QZPfEffectLineLaser.h"
#include "effects/QZPfEffectLiquidFall.h"
#include "effects/QZPfEffectMoney3D.h"
#include "effects/QZPfUIButtonShiningEffect.h"
#include "effects/QZPfUIEffectLevelSucceeded.h"
#include "effects/QZPfUIEffectScanner.h"
#include "effects/QZPfUIEffectSceneTransition.h"
#include "effects/QZPfUIEffectSuccessEmoji.h"
#include "effects/QZPfUIHeroName.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "foundation/MyHelper.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

// Only the two tests that convert between world and canvas points call MakeCamera; the others run
// without a camera.
class ScreenEffectsTest : public EffectsTest {
 protected:
  // MyHelper's conversions take no camera argument, so the camera has to be in the scene before
  // the first of them runs. It stands at z -10, ten units from the world origin that both tests
  // use.
  void MakeCamera() {
    Spawn(R"({"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
        "components": [{"type": "Camera", "fieldOfView": 60}]})");
  }
};

TEST_F(ScreenEffectsTest, TheFadeClosesHoldsOpensAndReturns) {
  auto* fade = pool->PopupUIEffectSceneTransition(nullptr);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->image()->color().a, 0.0f);
  // A pause of 0 is raised to 0.01 s. The reset that follows matters, because the 1.1 s total
  // below is timed with the default pause.
  fade->set_DurationPause(0);
  EXPECT_EQ(fade->DurationPause(), 0.01f);
  fade->ResetDurationToDefault();
  fade->StartEffect();
  Advance(0.5 + kFrame64);
  EXPECT_EQ(fade->image()->color(), tb::Color(0.5f, 0.5f, 0.5f, 1.0f));
  Advance(0.0625);
  EXPECT_EQ(fade->image()->color().a, 1.0f);
  const double took = TimeUntil([&] { return !fade->object()->activeSelf(); });
  // TimeUntil counts from its own call, so the 0.578 s already played is added: about 0.522 s more
  // makes 1.1 s.
  EXPECT_NEAR(0.5 + kFrame64 + 0.0625 + took, 1.1, 2 * kFrame64);
  EXPECT_NEAR(fade->image()->color().a, 0.0f, 1e-5f);
  EXPECT_EQ(Idle(Kind::QZPfUIEffectSceneTransition), 1);
}

// A 300 x 100 button with a 64 x 128 light: the light is 50 x 100 and sweeps from -175 to +175.
TEST_F(ScreenEffectsTest, TheShineSweepsEveryTwoSecondsAndAResetSweepsAtOnce) {
  auto texture = std::make_shared<tb::Texture2D>(64, 128);
  // The sprite is registered before Spawn, because the Light child's JSON refers to it by this
  // path.
  engine->System<tb::AssetCache<tb::Sprite>>().Add("Sprites/Light",
                                                   tb::Sprite::Create(texture, tb::Rect{0, 0, 64, 128}));
  tb::SceneObject* o = Spawn(R"({"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [300, 100]},
      {"type": "Image"}, {"type": "Mask"},
      {"type": "QZPfUIButtonShiningEffect", "_imgShiningLight": {"ref": "Button/Light"}, "_movingPattern": []}],
      "children": [{"name": "Light", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": {"asset": "Sprites/Light"}}]}]})");
  auto* shine = o->GetComponent<QZPfUIButtonShiningEffect>();
  tb::Transform* light = o->transform()->Find("Light");
  // The light takes the button's height and keeps its texture's ratio: 100 * 64 / 128 = 50 wide.
  // Its centre starts and ends 300 / 2 + 50 / 2 = 175 from the middle, so the light is just
  // outside the button at both ends.
  EXPECT_EQ(shine->lightSize(), tb::Vec2(50, 100));
  EXPECT_EQ(shine->lightFrom().x, -175.0f);
  EXPECT_EQ(shine->lightTo().x, 175.0f);
  EXPECT_TRUE(shine->IsStarted());
  engine->Step(kFrame64);  // the first sweep starts
  Advance(0.5);
  // Half a second brings the light to the middle of its 350 units, so a sweep takes about 1 s. At
  // an even pace one 1/64 s frame covers some 5.5 units, which the tolerance of 6 allows for.
  EXPECT_NEAR(light->localPosition().x, 0.0f, 6.0f);
  shine->StopEffect();
  const float stopped = light->localPosition().x;
  shine->StartEffect();
  // About 1.5 s have now passed since the first sweep began, so starting again after a stop leaves
  // the light where it stood. Reset drops that wait and puts the light back at its start.
  Advance(1.0);
  EXPECT_EQ(light->localPosition().x, stopped);  // waits out the rest of its 2 s
  shine->Reset();
  EXPECT_EQ(light->localPosition().x, -175.0f);
  engine->Step(kFrame64);
  EXPECT_GT(light->localPosition().x, -175.0f);
}

TEST_F(ScreenEffectsTest, TheScannerPassesThreeTimesTurningAtEachEnd) {
  tb::SceneObject* o = Spawn(R"({"name": "Scan", "components": [{"type": "RectTransform"},
      {"type": "QZPfUIEffectScanner", "_imageScanner": {"ref": "Scan/Bar"}, "_imageBorder": {"ref": "Scan/Border"}}],
      "children": [{"name": "Border", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "Image"}]},
                   {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [400, 20]}, {"type": "Image"}]}]})");
  auto* scanner = o->GetComponent<QZPfUIEffectScanner>();
  tb::Transform* bar = o->transform()->Find("Bar");
  // No real progress is negative, so a callback that is not called would show up in the checks
  // below.
  float progress = -1;
  scanner->OnScannerProgress = tb::Callback<float>([&](float p) { progress = p; });
  EXPECT_EQ(scanner->TotalDuration(), 2.25f);
  EXPECT_TRUE(scanner->IsScanning());
  engine->Step(0.8);  // a frame longer than a pass: the next pass starts 0.05 s along
  EXPECT_NEAR(progress, 0.8f / 2.25f, 1e-5f);
  // The overrunning frame shows the bar exactly at its turning point and keeps the extra 0.05 s
  // for the next frame, while the reported progress already counts the full 0.8 s.
  EXPECT_NEAR(bar->localPosition().y, -130.0f, 1e-3f);
  EXPECT_NEAR(bar->localEulerAngles().z, 180.0f, 1e-3f);
  engine->Step(0.05);
  // The 0.05 s carried over and the 0.05 s of this frame are 0.1 s of a 0.75 s pass: 260 * 0.1 /
  // 0.75 = 34.7 units up from -130, about -95.3.
  EXPECT_NEAR(bar->localPosition().y, -130.0f + 260.0f * 0.1f / 0.75f, 1e-2f);
  // The clock reaches 2.35 s, past the end of the three 0.75 s passes at 2.25 s.
  Advance(1.5);
  EXPECT_FALSE(scanner->IsScanning());
  EXPECT_FALSE(bar->object()->activeSelf());
  EXPECT_EQ(progress, 1.0f);
}

TEST_F(ScreenEffectsTest, CelebrationsLiveTheirDurationAndTwoAndAHalfSeconds) {
  auto* success = pool->PopupUIEffectLevelSucceeded(nullptr);
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->duration(), 3.0f);  // from its particle system
  success->ShowEffect();
  // The particle system's 3 s and the extra 2.5 s make 5.5 s. The emoji's 6.5 s below leaves 4 s
  // for its own duration.
  EXPECT_NEAR(TimeUntil([&] { return !success->object()->activeSelf(); }), 5.5, kFrame64);
  auto* emoji = pool->PopupUIEffectSuccessEmoji(nullptr);
  emoji->StartEffect();
  EXPECT_NEAR(TimeUntil([&] { return !emoji->object()->activeSelf(); }), 6.5, kFrame64);
  EXPECT_EQ(Idle(Kind::QZPfUIEffectLevelSucceeded), 1);
  EXPECT_EQ(Idle(Kind::QZPfUIEffectSuccessEmoji), 1);
}

TEST_F(ScreenEffectsTest, AHeroNameSitsBelowItsWorldPoint) {
  MakeCamera();
  tb::SceneObject* o =
      Spawn(R"({"name": "Names", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "QZPfUIHeroName", "_text": {"ref": "Names/Text"}}],
      "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "RichText"}]}]})");
  auto* name = o->GetComponent<QZPfUIHeroName>();
  name->set_HeroName("Bear");
  name->set_TextColor(tb::Color::yellow);
  name->SetPositionInWorld({0, 0, 0});
  // The expected point comes from the same helper, so the test pins the drop of 68 canvas units
  // and not the projection itself.
  const tb::Vec3 canvas = MyHelper::WorldToCanvasPoint({0, 0, 0}, o->transform());
  tb::Transform* text = o->transform()->Find("Text");
  EXPECT_EQ(text->localPosition(), tb::Vec3(canvas.x, canvas.y - 68, 0));
  EXPECT_EQ(text->GetComponent<tb::RichText>()->text(), "Bear");
}

// 0.3 s hop and 0.5 s flight; a target that goes away mid-flight leaves the last point it had.
TEST_F(ScreenEffectsTest, MoneyFliesIntoItsCounterOrItsLastPlace) {
  MakeCamera();
  tb::SceneObject* ui =
      Spawn(R"({"name": "HUD", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "Counter", "transform": {"position": [300, 700, 0]}, "components": [{"type": "RectTransform"}]}]})");
  auto* counter = dynamic_cast<tb::RectTransform*>(ui->transform()->Find("Counter"));
  // The round with the surviving counter has to come first: the other one destroys the counter,
  // and a later round would have nothing to aim at.
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose);
    auto* money = pool->PopupEffectMoney3D(nullptr);
    ASSERT_NE(money, nullptr);
    const tb::Vec3 scale = money->originalLocalScale();
    // Worked out while the counter exists, since the pointer must not be used after
    // DestroyImmediate.
    const tb::Vec3 target = MyHelper::CanvasToWorldPoint(counter, {0, 0, 0});
    money->StartMoving({0, 0, 0}, counter, {0, 0, 0});
    // The hop's 0.3 s and 0.2 s of the flight are over, so the counter goes away with 0.3 s of
    // flight left.
    Advance(0.5);
    if (lose) tb::DestroyImmediate(counter->object());
    const double took = TimeUntil([&] { return !money->object()->activeSelf(); });
    EXPECT_NEAR(0.5 + took, 0.8, 2 * kFrame64);
    EXPECT_NEAR(tb::Distance(money->transform()->position(), target), 0.0f, 1e-4f);
    EXPECT_EQ(money->transform()->localScale(), scale);  // shown at its own scale again
  }
}

TEST_F(ScreenEffectsTest, TheBeamRepeatsItsTexturesPerUnitAndStaysHiddenWhenDisabled) {
  tb::SceneObject* o = Spawn(R"({"name": "Laser", "components": [
      {"type": "LineRenderer", "enabled": false, "materials": [{"name": "Beam"}]},
      {"type": "QZPfEffectLineLaser", "MaxLength": 10, "MainTextureLength": 0.5}]})");
  auto* laser = o->GetComponent<QZPfEffectLineLaser>();
  auto* line = o->GetComponent<tb::LineRenderer>();
  EXPECT_FALSE(line->enabled());
  engine->StepFrames(2, kFrame64);
  EXPECT_TRUE(line->enabled());
  EXPECT_EQ(line->GetPosition(1), tb::Vec3(0, 0, 10));
  // The factor is multiplied by the length: 10 units * 0.5 = 5 repeats. A larger MainTextureLength
  // therefore means more repeats, not longer ones.
  EXPECT_EQ(line->material()->GetTextureScale("_MainTex").x, 5.0f);
  laser->DisablePrepare();
  // The beam switched its line on by itself during the earlier frames, so frames have to run here
  // to show that it no longer does so.
  engine->StepFrames(2, kFrame64);
  EXPECT_FALSE(line->enabled());

  auto* stream = SpawnComponent<QZPfEffectLiquidFall>(R"({"name": "Honey", "components": [
      {"type": "ParticleSystem"}, {"type": "QZPfEffectLiquidFall", "_particle": {"ref": "Honey"}}]})");
  auto* particle = stream->GetComponent<tb::ParticleSystem>();
  // The component turns automatic play off, so the liquid waits for StartEffect.
  EXPECT_FALSE(particle->playOnAwake);
  stream->SetLiquidColor(tb::Color::yellow);
  EXPECT_EQ(particle->startColor, tb::Color::yellow);
  stream->StartEffect();
  Advance(0.5);
  EXPECT_GT(particle->particleCount(), 0);
  stream->StopEffect(true);
  // No frame runs between the stop and this check: with true, the live particles are removed at
  // once.
  EXPECT_EQ(particle->particleCount(), 0);
}

}  // namespace
}  // namespace effectstest
