/*
 * Checks tweens on drawable things: image and label colours, a rectangle's anchored position and
 * size, and shared materials. The tests use linear easing or stop at the end of a pass, so the
 * expected colours and sizes are exact. They also check which object a tween belongs to, since
 * Kill and IsTweening find tweens by that object.
 */
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tb::testing {
namespace {

using Graphics = TweenTest;

TEST_F(Graphics, ImageColourAndLabelFade) {
  Image* image = SceneObject::Create("image")->AddComponent<Image>();
  Text* label = SceneObject::Create("label")->AddComponent<Text>();
  label->set_color(Color::red);
  DOColor(image, Color::black, 0.5f).From(Color::white).SetEase(Ease::Linear);
  DOFade(label, 0, 0.5f).SetEase(Ease::Linear);
  // Half of the 0.5 s. The image is midway between white and black, and the fade has changed the
  // label's alpha alone.
  Step(16);
  EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(label->color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(Kill(image), 1);
  EXPECT_TRUE(IsTweening(label));
}

TEST_F(Graphics, RectangleAnchoredPositionAndSize) {
  auto proto = SceneObject::CreateDetached("panel");
  // The copy's transform is cast to RectTransform below, so the prototype must have that type
  // before it is instantiated.
  proto->ReplaceTransform(TypeOf<RectTransform>());
  auto* rect = static_cast<RectTransform*>(engine.Instantiate(*proto)->transform());
  rect->set_sizeDelta(Vec2(100, 100));
  DOAnchorPos(rect, Vec2(64, -64), 1).SetEase(Ease::Linear);
  DOSizeDelta(rect, Vec2(200, 300), 1).SetEase(Ease::Linear);
  Step(32);
  EXPECT_EQ(rect->anchoredPosition(), Vec2(32, -32));
  EXPECT_EQ(rect->sizeDelta(), Vec2(150, 200));
  // Both tweens name the rectangle as their target, so one call removes the two of them.
  EXPECT_EQ(Kill(rect), 2);
}

TEST_F(Graphics, SharedMaterialPulsesAndDiesWithItsLastOwner) {
  auto material = std::make_shared<Material>("Hint");
  DOColor(material, Color::red, 0.25f).From(Color::white).SetLoops(-1, LoopType::Yoyo);
  auto faded = std::make_shared<Material>("Faded");
  DOFade(faded, 0, 1).OnComplete(Note("faded"));
  // From writes white at once, before any frame has run.
  EXPECT_EQ(material->color(), Color::white);
  // Each leg of the yoyo lasts 0.25 s, which is 16 frames: red at the turn, white after the next
  // leg.
  Step(16);
  EXPECT_EQ(material->color(), Color::red);
  Step(16);
  EXPECT_EQ(material->color(), Color::white);  // back again: endless yoyo
  EXPECT_TRUE(IsTweening(material));
  EXPECT_EQ(Kill(material), 1);
  faded.reset();  // no owner left: its tween goes quietly
  // 32 of the fade's 64 frames have passed, so this runs well beyond its planned end and would
  // show a late callback.
  Step(64);
  EXPECT_EQ(TweenSystem::Get().RunningCount(), 0);
  EXPECT_EQ(Count("faded"), 0);
}

}  // namespace
}  // namespace tb::testing
