// The collect icon, the gain-money text, the flying money image and the two
// indicators' remaining-time labels.
#include "effects/QZPfUIEffectAutoClick.h"
#include "effects/QZPfUIEffectCollectIcon.h"
#include "effects/QZPfUIEffectDoubleIncome.h"
#include "effects/QZPfUIEffectGainMoney.h"
#include "effects/QZPfUIEffectImageMoney.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

// Pops effects from the fixture's pool, starts them, and steps frames until a callback has run or
// the effect's object has gone inactive, which is how a pooled effect shows that it has ended.
// Idle counts then tell whether it went back to the pool; the money image destroys its object
// instead. Durations are compared to within one frame, since state can only be read between
// frames. Host gives a routine an owner other than the effect, so a test can hide the caller
// alone.
class Host : public tb::Component {};

class IconAndMoneyTest : public EffectsTest {
 protected:
  // Places the icon before any show, so a flight has a known start. Null from the pool is passed
  // on for the test to assert.
  QZPfUIEffectCollectIcon* PopIcon() {
    auto* icon = pool->PopupUIEffectCollectIcon(nullptr);
    if (icon) icon->SetPositionInCanvas({200, 300, 0});
    return icon;
  }
};

TEST_F(IconAndMoneyTest, AnIconPopsFliesCallsBackAndReturns) {
  QZPfUIEffectCollectIcon* icon = PopIcon();
  ASSERT_NE(icon, nullptr);
  const tb::Vec3 scale = icon->icon()->transform()->localScale();
  int calls = 0;
  icon->ShowEffect({900, 1800, 0}, 1.5f, tb::Callback<>([&] { ++calls; }));
  // 28 frames are 0.4375 s, just short of the peak: the scale must be within 0.02 of 1.2 times its
  // size while the icon still sits at its start.
  engine->StepFrames(28, kFrame64);  // the pop takes 0.45 s, 28.8 frames
  EXPECT_NEAR(icon->icon()->transform()->localScale().x, 1.2f * scale.x, 0.02f);
  EXPECT_EQ(icon->icon()->transform()->position(), tb::Vec3(200, 300, 0));
  // TimeUntil counts from its own call, so the 28 frames already stepped are added back to compare
  // with the full 1.5 s.
  const double callback = TimeUntil([&] { return calls > 0; });
  EXPECT_NEAR(28 * kFrame64 + callback, 1.5, kFrame64);
  EXPECT_EQ(icon->icon()->transform()->position(), tb::Vec3(900, 1800, 0));
  EXPECT_NEAR(icon->icon()->transform()->localScale().x, scale.x, 1e-4f);
  // The icon stays 0.1 s after the callback, and its return must not call back a second time.
  EXPECT_NEAR(TimeUntil([&] { return !icon->object()->activeSelf(); }), 0.1, kFrame64);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Idle(Kind::QZPfUIEffectCollectIcon), 1);
}

TEST_F(IconAndMoneyTest, AnIconOfNoTimeCallsBackAtOnce) {
  QZPfUIEffectCollectIcon* icon = PopIcon();
  int calls = 0;
  // With a duration of 0 the callback runs inside ShowEffect, before any frame is stepped; the 0.1
  // s stay still follows.
  icon->ShowEffect({900, 1800, 0}, 0.0f, tb::Callback<>([&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(TimeUntil([&] { return !icon->object()->activeSelf(); }), 0.1, kFrame64);
}

TEST_F(IconAndMoneyTest, AResizedIconIsBackToItsSizeOnTheNextHandOut) {
  QZPfUIEffectCollectIcon* icon = PopIcon();
  const tb::Vec2 size = icon->originalSize();
  EXPECT_EQ(size, tb::Vec2(72, 72));
  icon->SetIconSize(140, 150);
  EXPECT_EQ(icon->icon()->rectTransform()->rect().size(), tb::Vec2(140, 150));
  icon->ShowEffect({0, 0, 0}, 0.2f, {});
  // 0.5 s outlasts the 0.2 s show and the 0.1 s stay, so the icon is idle again and the next pop
  // hands out the same object.
  Advance(0.5);
  QZPfUIEffectCollectIcon* again = PopIcon();
  ASSERT_EQ(again, icon);
  EXPECT_EQ(again->icon()->rectTransform()->rect().size(), size);
}

// The success screen runs the icons on its own object: hiding it mid-flight
// returns the icon at once, without the callback.
TEST_F(IconAndMoneyTest, AnIconWhoseCallerIsHiddenGoesBackWithoutCallingBack) {
  tb::SceneObject* screen = tb::SceneObject::Create("Screen");
  Host* host = screen->AddComponent<Host>();
  QZPfUIEffectCollectIcon* icon = PopIcon();
  int calls = 0;
  host->StartRoutine(icon->CoroutineShowEffect({900, 1800, 0}, 1.0f, tb::Callback<>([&] { ++calls; })));
  Advance(0.5);
  screen->SetActive(false);
  EXPECT_FALSE(icon->object()->activeSelf());
  EXPECT_EQ(Idle(Kind::QZPfUIEffectCollectIcon), 1);
  // The callback was due 0.5 s after the hide; stepping a full second would expose one that came
  // late.
  Advance(1.0);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(icon->icon()->transform()->position(), tb::Vec3(900, 1800, 0));
}

TEST_F(IconAndMoneyTest, GainMoneyShowsTheRateAndRisesForOneSecond) {
  const std::pair<float, const char*> rows[] = {{1.2f, "+ 1.2"}, {1500.0f, "+ 1.5K"}, {0.0f, "+ 0.0"}};
  for (const auto& [gain, text] : rows) {
    auto* money = pool->PopupUIEffectGainMoney(nullptr);
    ASSERT_NE(money, nullptr);
    money->StartEffect(gain, {0, 0, 0});
    EXPECT_EQ(money->label()->text(), text);
    EXPECT_TRUE(money->label()->object()->activeSelf());
    EXPECT_NEAR(TimeUntil([&] { return !money->object()->activeSelf(); }), 1.1, kFrame64);
    EXPECT_FALSE(money->label()->object()->activeSelf());
  }
  // Three rounds leave one idle object, so each round reused the instance returned by the one
  // before.
  EXPECT_EQ(Idle(Kind::QZPfUIEffectGainMoney), 1);
}

TEST_F(IconAndMoneyTest, TwoTicksShowTwoTexts) {
  auto* first = pool->PopupUIEffectGainMoney(nullptr);
  first->StartEffect(1, {0, 0, 0});
  Advance(0.5);
  auto* second = pool->PopupUIEffectGainMoney(nullptr);
  second->StartEffect(1, {0, 0, 0});
  EXPECT_NE(first, second);
  // The rise is 7.5 % of the screen height.
  EXPECT_EQ(second->TextMoveOffset(), tb::Vec3(0, 144, 0));
  // The first text is now 1.2 s old, past its 1.1 s life, while the second is only 0.7 s old.
  Advance(0.7);
  EXPECT_FALSE(first->object()->activeSelf());
  EXPECT_TRUE(second->object()->activeSelf());
}

TEST_F(IconAndMoneyTest, TheMoneyImageDestroysItselfOnArrival) {
  auto* image = pool->PopupUIEffectImageMoney(nullptr);
  ASSERT_NE(image, nullptr);
  // The handle is taken before the move because it turns false once the object is destroyed, where
  // a raw pointer would dangle.
  const tb::Handle<tb::SceneObject> o(image->object());
  image->StartMoving({0, 0, 0}, {500, 1800, 0}, 0.5f);
  Advance(0.5 + kFrame64);
  EXPECT_FALSE(o);
}

TEST_F(IconAndMoneyTest, IndicatorsShowWholeRemainingSeconds) {
  auto* income = pool->PopupUIEffectDoubleIncome(nullptr);
  auto* click = pool->PopupUIEffectAutoClick(nullptr);
  ASSERT_NE(income, nullptr);
  ASSERT_NE(click, nullptr);
  // Seconds are cut, not rounded: 59.99 reads "59s". Negative time reads "0s".
  const std::pair<float, const char*> rows[] = {{12.9f, "12s"}, {59.99f, "59s"}, {-3.0f, "0s"}, {1.0f, "1s"}};
  for (const auto& [seconds, text] : rows) {
    income->set_RemainedTime(seconds);
    click->set_RemainedTime(seconds);
    EXPECT_EQ(income->label()->text(), text);
    EXPECT_EQ(click->label()->text(), text);
  }
  income->StartEffect();
  click->StartEffect();
  EXPECT_TRUE(income->IsEffectPlaying());
  EXPECT_TRUE(click->IsEffectPlaying());
  income->StopEffect();
  click->StopEffect();
  EXPECT_FALSE(income->IsEffectPlaying());
  EXPECT_FALSE(click->IsEffectPlaying());
  click->ShowEffect(false);
  EXPECT_FALSE(click->IsVisible());
}

}  // namespace
}  // namespace effectstest
