// Moves, spins, pulses and shakes: the curve-driven move, the spin and its
// wrap, the icon pulse, the material colour change, the highlights, the
// button pulse, the auto-destroy, and the two shakes.
#include "effects/AnimTranslate.h"
#include "effects/EffectHighlightMesh.h"
#include "effects/EffectHighlightPath.h"
#include "effects/EffectMaterialColor.h"
#include "effects/EffectRotate.h"
#include "effects/EffectSupport.h"
#include "effects/QZAutoDestroy.h"
#include "effects/QZEffectIconShake.h"
#include "effects/QZFXScaleUpDown.h"
#include "effects/QZFunActionShakeUpDown.h"
#include "effects/QZVerticalLineShake.h"
#include "engine/tween/Tweens.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

// Spawns components from small inline templates, starts their motion and samples transforms,
// colours or tweens at moments where the expected value can be worked out by hand. Advance steps
// many short frames to reach a time, while a direct Step gives one frame of exact length. Several
// tests start an effect again or stop it midway, because the motion must then work from the
// object's original state and not from wherever the last run left it.
class MotionTest : public EffectsTest {};

TEST_F(MotionTest, AngleWrapStaysInRange) {
  // The row of -1e-7 is the hard one: adding 360 to it in float rounds to exactly 360, which is
  // outside the half-open range, so the result must fold to 0.
  const std::pair<float, float> rows[] = {{-360, 0}, {720, 0}, {390, 30}, {-30, 330}, {-1e-7f, 0}, {359.5f, 359.5f}};
  for (const auto& [in, out] : rows) {
    const float w = effects::ToValidEulerAngle(in);
    EXPECT_NEAR(w, out, 1e-4f) << in;
    EXPECT_GE(w, 0.0f);
    EXPECT_LT(w, 360.0f);
  }
  // A duration of zero, below zero or NaN counts as complete, so callers get 1 and never the
  // result of a division by it.
  EXPECT_EQ(effects::Progress(1.0f, 0.0f), 1.0f);
  EXPECT_EQ(effects::Progress(0.0f, -1.0f), 1.0f);
  EXPECT_EQ(effects::Progress(0.0f, std::nanf("")), 1.0f);
}

TEST_F(MotionTest, ATranslationArrivesAfterDistanceOverSpeedThenStops) {
  auto* move = SpawnComponent<AnimTranslate>(R"({"name": "Mover", "components": [{"type": "AnimTranslate",
      "_speedVariation": [[0, 0, 1, 1], [1, 1, 1, 1]]}]})");
  // The return value is the travel time: 5 units in 5 s, so the template's default speed is 1. The
  // curve then puts the mover at 2.5 halfway through.
  EXPECT_EQ(move->StartTranslation({5, 0, 0}, false, {}), 5.0f);
  Advance(2.5);
  EXPECT_NEAR(move->transform()->position().x, 2.5f, 1e-4f);
  Advance(2.5);
  EXPECT_NEAR(move->transform()->position().x, 5.0f, 1e-4f);
  EXPECT_FALSE(move->IsStarted());
  // No distance, or no speed: complete on the first frame, also a frame of no time.
  tb::Time::Pause("ad");
  // The mover already stands at the target, so the distance and the time are both 0. A naive 0 / 0
  // would put NaN in the position, which the isfinite check below would catch; the end rotation
  // must still be applied.
  EXPECT_EQ(move->StartTranslation({5, 0, 0}, true, {0, 0, 90}), 0.0f);
  engine->Step(kFrame64);
  EXPECT_FALSE(move->IsStarted());
  EXPECT_NEAR(move->transform()->localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_TRUE(std::isfinite(move->transform()->position().x));
}

TEST_F(MotionTest, ASpinTurnsFromItsStartWrapsAndResumes) {
  auto* spin = SpawnComponent<EffectRotate>(R"({"name": "Spin", "transform": {"rotation": [0, 0, 300]},
      "components": [{"type": "EffectRotate", "_rotateZSpeed": 90, "_autoStart": true}]})");
  Advance(1.0);
  // 300 + 90 x 1 s = 390, which wraps to 30. The stopped second adds nothing, so one more second
  // of spin gives 120.
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, 30.0f, 1e-3f);
  spin->StopRotation();
  Advance(1.0);
  spin->StartRotation();
  Advance(1.0);
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, 120.0f, 1e-3f);
  // Hours of spinning keep the angle precise.
  Advance(3600.0, 1.0);
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, 120.0f, 1e-2f);
  auto* still = SpawnComponent<EffectRotate>(R"({"name": "Still", "transform": {"rotation": [0, 0, 45]},
      "components": [{"type": "EffectRotate", "_autoStart": true}]})");
  // With no speed in the template the spin must leave the rotation alone: the 10 set here survives
  // and is not overwritten by the start angle of 45.
  still->transform()->set_localEulerAngles({0, 0, 10});
  Advance(1.0);
  EXPECT_NEAR(still->transform()->localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(MotionTest, TheIconPulseRestartsFromItsScale) {
  auto* icon = SpawnComponent<QZEffectIconShake>(
      R"({"name": "Icon", "transform": {"scale": [2, 2, 2]}, "components": [{"type": "QZEffectIconShake"}]})");
  icon->ShowEffect();
  engine->Step(0.2);
  // The peak is relative, 1.3 x 2 = 2.6, reached 0.2 s into a pulse of 0.4 s.
  EXPECT_NEAR(icon->transform()->localScale().x, 2.6f, 1e-4f);
  // Restarting at the peak puts the scale back to 2 at once. Taking 2.6 as the new base would make
  // the icon grow with every restart.
  icon->ShowEffect();
  EXPECT_EQ(icon->transform()->localScale().x, 2.0f);
  Advance(0.4);
  EXPECT_NEAR(icon->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(MotionTest, AColourChangeWithoutCurveKeysIsLinearAndHoldsItsEnd) {
  auto* colour = SpawnComponent<EffectMaterialColor>(R"({"name": "Box", "components": [
      {"type": "MeshRenderer", "materials": [{"name": "A"}, {"name": "B"}]},
      {"type": "EffectMaterialColor", "_colorFrom": "#000000FF", "_colorTo": "#FFFFFFFF", "_duration": 2}]})");
  ASSERT_EQ(colour->materials().size(), 2u);
  // The start colour is already on before StartEffect, and on the second material too, not just
  // the first.
  EXPECT_EQ(colour->materials()[1]->color(), tb::Color::black);
  colour->StartEffect();
  Advance(1.0);
  EXPECT_NEAR(colour->materials()[0]->color().g, 0.5f, 1e-5f);
  Advance(5.0);
  EXPECT_EQ(colour->materials()[1]->color(), tb::Color::white);
  // A duration of 0 set after the end must neither restart the change nor spoil the colour.
  colour->set_duration(0);
  Advance(0.1);
  EXPECT_EQ(colour->materials()[1]->color(), tb::Color::white);
}

TEST_F(MotionTest, HighlightsPulseAndStopAtTheirStartColour) {
  tb::SceneObject* o = Spawn(R"({"name": "Part", "components": [
      {"type": "MeshRenderer", "materials": [{"name": "Own"}]},
      {"type": "EffectHighlightMesh", "_highlightMaterial": {"name": "Glow"}, "_meshRenderer": {"ref": "Part"},
       "_highlightingPeriod": 0.5}]})");
  auto* mesh = o->GetComponent<EffectHighlightMesh>();
  mesh->Initialize();
  auto material = o->GetComponent<tb::MeshRenderer>()->material();
  // Initialize swaps the renderer's own material for the highlight one. Only the start of the name
  // is compared, which leaves room for a suffix.
  EXPECT_TRUE(material->name.starts_with("Glow")) << material->name;
  EXPECT_EQ(material->color(), mesh->HighlightStartColor());
  mesh->StartHighlightEffect();
  // One period of 0.5 s takes alpha down to 0.2 and the next brings it back to 0.7, so a full
  // pulse lasts two periods.
  Advance(0.5);
  EXPECT_NEAR(material->color().a, 0.2f, 1e-4f);
  Advance(0.5);
  EXPECT_NEAR(material->color().a, 0.7f, 1e-4f);
  mesh->StopHighlightEffect();
  // The tween must be gone as well as the colour reset, or the next frame would write over the
  // start colour.
  EXPECT_FALSE(tb::IsTweening(material));
  EXPECT_EQ(material->color(), mesh->HighlightStartColor());

  // A path highlight without its path does nothing, safely.
  tb::SceneObject* bare = Spawn(R"({"name": "Bare", "components": [{"type": "LineRenderer"},
      {"type": "EffectHighlightPath", "_highlightMaterial": {"name": "Glow"}}]})");
  auto* path = bare->GetComponent<EffectHighlightPath>();
  path->Initialize();
  path->StartHighlightEffect();
  path->StopHighlightEffect();
  EXPECT_EQ(path->line(), nullptr);
}

// The peak is an absolute scale: an object made at 2 pulses down to 1.15 and back.
TEST_F(MotionTest, AButtonPulseRestartsAndReturnsItsLength) {
  auto* fx = SpawnComponent<QZFXScaleUpDown>(
      R"({"name": "Button", "transform": {"scale": [2, 2, 2]}, "components": [{"type": "QZFXScaleUpDown"}]})");
  // StartFX returns the length of the pulse in seconds, and the peak lies at half of it.
  EXPECT_EQ(fx->StartFX(), 1.0f);
  Advance(0.5);
  EXPECT_NEAR(fx->transform()->localScale().x, 1.15f, 1e-4f);
  // Started again at the peak, the pulse must go back to the scale of 2 and not take 1.15 as its
  // base.
  EXPECT_EQ(fx->StartFX(), 1.0f);
  EXPECT_EQ(fx->transform()->localScale().x, 2.0f);
  Advance(1.0);
  EXPECT_NEAR(fx->transform()->localScale().x, 2.0f, 1e-4f);
  // A button finds every effect on its object through the base.
  EXPECT_EQ(fx->object()->GetComponents<QZFXBase>().size(), 1u);
}

TEST_F(MotionTest, AutoDestroyShrinksThenDestroys) {
  auto* auto_ = SpawnComponent<QZAutoDestroy>(R"({"name": "Spark", "components": [{"type": "QZAutoDestroy",
      "_destroyAfterSecond": 1}]})");
  // Held as a handle so the test can still ask about the object after it has destroyed itself.
  const tb::Handle<tb::SceneObject> o(auto_->object());
  // A negative delay becomes 0, so destruction begins on the first frame stepped below.
  auto_->set_DestroyAfterSecond(-1);
  EXPECT_EQ(auto_->DestroyAfterSecond(), 0.0f);
  auto_->set_ScaleDownDuration(0);
  EXPECT_EQ(auto_->ScaleDownDuration(), 0.01f);
  auto_->set_ScaleDownDuration(0.5f);
  engine->Step(kFrame64);
  EXPECT_TRUE(auto_->IsDestroying());
  Advance(0.25);
  // Halfway through the 0.5 s the scale is near 0.25, where a linear shrink from 1 would be at
  // 0.5. The tolerance covers the frame already stepped.
  EXPECT_NEAR(o->transform()->localScale().x, 0.25f, 0.05f);
  Advance(0.25 + kFrame64);
  EXPECT_FALSE(o);
}

TEST_F(MotionTest, TheBobDipsTwiceAndAStopEndsTheCycle) {
  tb::SceneObject* o = Spawn(R"({"name": "Figure", "components": [{"type": "QZFunActionShakeUpDown",
      "_movePivot": {"ref": "Figure/Pivot"}, "_autoStart": true}], "children": [{"name": "Pivot"}]})");
  auto* bob = o->GetComponent<QZFunActionShakeUpDown>();
  tb::Transform* pivot = o->transform()->Find("Pivot");
  // Times count from the start, so the loop advances by the difference from the previous sample,
  // 0.0625 s or four frames. The two dips fill one cycle of 0.25 s.
  const std::pair<double, float> samples[] = {{0.0625, -0.2f}, {0.125, 0.0f}, {0.1875, -0.2f}, {0.25, 0.0f}};
  double at = 0;
  for (const auto& [t, y] : samples) {
    Advance(t - at);
    at = t;
    EXPECT_NEAR(pivot->localPosition().y, y, 1e-5f) << t;
  }
  bob->StopAction();
  // A whole further cycle is allowed, so the check holds whether the bob stops at once or finishes
  // its cycle first.
  Advance(0.25);
  EXPECT_FALSE(bob->IsRunning());
  EXPECT_NEAR(pivot->localPosition().y, 0.0f, 1e-6f);
}

TEST_F(MotionTest, TheLineSwaysAgainstTheMotion) {
  auto* sway =
      SpawnComponent<QZVerticalLineShake>(R"({"name": "Line", "components": [{"type": "QZVerticalLineShake"}]})");
  // The first frame has no movement to measure, so the sway is zero.
  engine->Step(kFrame64);
  EXPECT_EQ(sway->GetShakePosition(1), tb::Vec2(0.0f));
  sway->transform()->set_position({0.1f, 0, 0});
  engine->Step(kFrame64);
  EXPECT_EQ(sway->currentMoveFactor(), 1.0f);
  EXPECT_EQ(sway->GetShakePosition(1), tb::Vec2(-1, 0));
  // Arguments above 1 give the same sway as 1.
  EXPECT_EQ(sway->GetShakePosition(2), sway->GetShakePosition(1));
  // The x is unchanged, so this frame's movement is 0.025 straight up. The factor is 0.5, and the
  // sway at 0.5 is 0.5 x 0.5 = 0.25, pointing down.
  sway->transform()->set_position({0.1f, 0.025f, 0});
  engine->Step(kFrame64);
  EXPECT_NEAR(sway->currentMoveFactor(), 0.5f, 1e-5f);
  EXPECT_NEAR(sway->GetShakePosition(0.5f).y, -0.25f, 1e-5f);
}

}  // namespace
}  // namespace effectstest
