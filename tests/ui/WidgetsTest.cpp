// The widgets of the HUD taken one by one from the game's HUD template: the
// purchase buttons' faces, grace time and clicks, booster badges, counters,
// the even layout, the level progress bar and the eased fill bar.
#include "engine/core/Time.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIMenuPlaying.h"
#include "ui/QZPfUIProgressBarEx.h"

namespace uitest {
namespace {

using Face = QZPfUIUpgradeButton::Face;

class WidgetsTest : public UITest {
 protected:
  WidgetsTest() {
    hud = Menu<QZPfUIMenuPlaying>("QZPfUIMenuPlaying");
    engine->Step(kFrame64);
    income = hud->incomeButton();
    income->OnButtonObtainByMoney = tb::Callback<>([this] { ++byMoney; });
    income->OnButtonObtainByAD = tb::Callback<>([this] { ++byAD; });
  }
  // Taps the face's button as a player would.
  void TapFace(Face face) { TapAt(income->FaceButton(face)); }
  int ActiveFaces() const {
    int n = 0;
    for (Face f : {Face::Money, Face::AD, Face::NotEnough, Face::Max})
      n += income->FaceButton(f)->object()->activeSelf();
    return n;
  }

  QZPfUIMenuPlaying* hud = nullptr;
  QZPfUIUpgradeButton* income = nullptr;
  int byMoney = 0;
  int byAD = 0;
};

TEST_F(WidgetsTest, EveryFaceOperationLeavesExactlyOneFaceActive) {
  const struct {
    void (*show)(QZPfUIUpgradeButton&);
    Face face;
  } cases[] = {
      {[](QZPfUIUpgradeButton& b) { b.ShowButtonObtainByAD(true); }, Face::AD},
      {[](QZPfUIUpgradeButton& b) { b.ShowButtonMax(); }, Face::Max},
      {[](QZPfUIUpgradeButton& b) { b.ShowButtonNotEnoughMoney(); }, Face::NotEnough},
      {[](QZPfUIUpgradeButton& b) { b.ShowButtonObtainByMoney(); }, Face::Money},
      {[](QZPfUIUpgradeButton& b) { b.ShowButtonObtainByAD(false); }, Face::AD},
  };
  for (const auto& c : cases) {
    c.show(*income);
    EXPECT_EQ(income->CurrentFace(), c.face);
    EXPECT_EQ(ActiveFaces(), 1);
  }
}

TEST_F(WidgetsTest, TheAdFaceAcceptsClicksAfterItsGraceOfGameTime) {
  income->ShowButtonObtainByMoney();
  income->ShowButtonObtainByAD(true);
  tb::Button* face = income->FaceButton(Face::AD);
  EXPECT_FALSE(face->interactable());
  Advance(1.0);
  income->ShowButtonObtainByAD(true);  // a refresh during the grace does not restart it
  TapFace(Face::AD);
  EXPECT_EQ(byAD, 0);
  Advance(0.5);
  EXPECT_TRUE(face->interactable());
  // Leaving the face and coming back with grace starts a full new one.
  income->ShowButtonObtainByMoney();
  income->ShowButtonObtainByAD(true);
  EXPECT_FLOAT_EQ(income->RemainedAdButtonGraceTime(), 1.5f);
}

TEST_F(WidgetsTest, TheGraceStandsStillWhileTheGameIsPaused) {
  income->ShowButtonObtainByMoney();
  income->ShowButtonObtainByAD(true);
  tb::Time::Pause("test");
  engine->StepFrames(200, kFrame64);
  EXPECT_FALSE(income->FaceButton(Face::AD)->interactable());
  EXPECT_FLOAT_EQ(income->RemainedAdButtonGraceTime(), 1.5f);
  tb::Time::Resume("test");
  Advance(1.5 + kFrame64);
  EXPECT_TRUE(income->FaceButton(Face::AD)->interactable());
}

TEST_F(WidgetsTest, AFaceActionFollowsItsClickEffectAndADoubleTapBuysOnce) {
  income->ShowButtonObtainByMoney();
  // One scale effect of 0.1 s a phase: the action 0.2 s after the click.
  TapFace(Face::Money);
  TapFace(Face::Money);  // during the effect: ignored
  EXPECT_EQ(byMoney, 0);
  Advance(0.2);
  EXPECT_EQ(byMoney, 1);
  TapFace(Face::Money);
  Advance(0.25);
  EXPECT_EQ(byMoney, 2);
}

TEST_F(WidgetsTest, WithoutEffectsTheActionIsRaisedWithinTheClick) {
  tb::DestroyImmediate(income->GetComponent<QZFXScaleUpDown>());
  tb::SceneObject* o = income->object();
  o->SetActive(false);
  tb::SceneObject* copy = engine->Instantiate(*o, o->transform()->parent()->object());
  copy->SetActive(true);
  auto* bare = copy->GetComponent<QZPfUIUpgradeButton>();
  int raised = 0;
  bare->OnButtonObtainByMoney = tb::Callback<>([&] { ++raised; });
  bare->ShowButtonObtainByMoney();
  bare->_OnButtonObtainByMoney();
  EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, AHiddenButtonNeverRaisesItsPendingAction) {
  income->ShowButtonObtainByMoney();
  TapFace(Face::Money);
  income->object()->SetActive(false);
  Advance(0.5);
  income->object()->SetActive(true);
  EXPECT_EQ(byMoney, 0);
  TapFace(Face::Money);  // not stuck pending
  Advance(0.25);
  EXPECT_EQ(byMoney, 1);
}

TEST_F(WidgetsTest, NotEnoughAndMaxFacesRaiseNothing) {
  income->ShowButtonNotEnoughMoney();
  TapFace(Face::NotEnough);
  income->ShowButtonMax();
  TapFace(Face::Max);
  Advance(0.3);
  EXPECT_EQ(byMoney + byAD, 0);
}

TEST_F(WidgetsTest, BoosterBadgesAreNeverNegative) {
  const struct {
    int set;
    const char* shown;
  } cases[] = {{-3, "0"}, {12, "12"}, {0, "0"}, {-1, "0"}};
  QZUIBoosterButton* booster = hud->boosterAutoTap();
  for (const auto& c : cases) {
    booster->set_BadgeCount(c.set);
    EXPECT_EQ(booster->badgeLabel()->text(), c.shown) << c.set;
    EXPECT_GE(booster->BadgeCount(), 0);
  }
}

TEST_F(WidgetsTest, ASimpleButtonSwapsFacesOnlyOnAChange) {
  QZPfUISimpleButton* button = hud->boosterSpeedUp();
  button->SetEnabled(true);                          // the HUD disables it while none is owned
  button->normalFace()->object()->SetActive(false);  // a stray state SetEnabled(true) must not touch
  button->SetEnabled(true);
  EXPECT_FALSE(button->normalFace()->object()->activeSelf());
  button->SetEnabled(false);
  EXPECT_FALSE(button->normalFace()->object()->activeSelf());
  EXPECT_TRUE(button->disabledFace()->object()->activeSelf());
  int clicks = 0;
  button->OnButtonClicked = tb::Callback<>([&] { ++clicks; });
  TapAt(button->disabledFace());
  EXPECT_EQ(clicks, 0);
  button->SetEnabled(true);
  TapAt(button->normalFace());
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ACounterRedrawsOnlyOnAChangeAndPulsesBackToItsScale) {
  QZPfUIMoney* money = hud->UIMoney();
  const struct {
    float amount;
    const char* text;
  } cases[] = {{1500.0f, "1.5K"}, {999.0f, "999"}, {0.0f, "0"}};
  for (const auto& c : cases) {
    money->set_Money(c.amount);
    EXPECT_EQ(money->label()->text(), c.text);
  }
  money->label()->set_text("stale");
  money->set_Money(0.0f);
  EXPECT_EQ(money->label()->text(), "stale");
  const tb::Vec3 scale = money->originalMoneyIconScale();
  for (int i = 0; i < 3; ++i) {
    money->ShowMoneyEarningEffect();
    engine->StepFrames(2, kFrame64);
  }
  EXPECT_GT(money->ImageMoneyIcon()->transform()->localScale().x, scale.x);
  Advance(0.3 + kFrame64);
  EXPECT_EQ(money->ImageMoneyIcon()->transform()->localScale(), scale);
}

TEST_F(WidgetsTest, TheLayoutSpacesItsActiveChildrenAcrossItsWidth) {
  QZProgressLevel* bar = hud->progressLevel();
  QZUILayoutArrange* layout = bar->rectTransform()->object()->GetComponentInChildren<QZUILayoutArrange>();
  ASSERT_NE(layout, nullptr);
  const struct {
    int active;
    std::vector<float> xs;
  } cases[] = {{3, {0, 350, 700}}, {1, {700}}, {2, {0, 700}}};
  for (const auto& c : cases) {
    bar->SetProgressItemCount(c.active);
    for (int i = 0; i < c.active; ++i)
      EXPECT_FLOAT_EQ(bar->GetProgressItem(i)->transform()->localPosition().x, c.xs[static_cast<std::size_t>(i)])
          << c.active << " slots, slot " << i;
  }
}

TEST_F(WidgetsTest, TheProgressBarShowsItsSlotsAndPassesOnlyTheLastOnesTap) {
  QZProgressLevel* bar = hud->progressLevel();
  ASSERT_EQ(bar->SlotCount(), 3);
  std::vector<QZProgressLevelItem*> tapped;
  bar->OnButtonLevelProgressItem =
      tb::Callback<QZProgressLevelItem*>([&](QZProgressLevelItem* i) { tapped.push_back(i); });
  bar->SetProgressItemCount(2);
  EXPECT_EQ(bar->GetProgressItemCount(), 2);
  EXPECT_FALSE(bar->GetProgressItem(2)->object()->activeSelf());
  EXPECT_FLOAT_EQ(bar->GetProgressItem(1)->transform()->localScale().x, 1.2f);
  EXPECT_FLOAT_EQ(bar->GetProgressItem(0)->transform()->localScale().x, 1.0f);
  bar->SetProgressItemCount(0);
  bar->SetProgressItemCount(-2);
  EXPECT_EQ(bar->GetProgressItemCount(), 2);
  bar->GetProgressItem(0)->_OnButtonClicked();
  bar->GetProgressItem(1)->_OnButtonClicked();
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0], bar->GetProgressItem(1));
  bar->SetEnabled(false);
  bar->GetProgressItem(1)->_OnButtonClicked();
  EXPECT_EQ(tapped.size(), 1u);
  bar->SetEnabled(true);
  bar->SetProgressItemCount(8);  // more than there are: all shown, taps dead
  EXPECT_EQ(bar->GetProgressItemCount(), 8);
  bar->GetProgressItem(2)->_OnButtonClicked();
  EXPECT_EQ(tapped.size(), 1u);
  // Out-of-range slots are ignored.
  bar->SetProgressItemCustomData(-1, 5);
  bar->SetProgressItemIcon(7, nullptr);
  EXPECT_EQ(bar->GetProgressItem(-1), nullptr);
  bar->SetProgressItemCustomData(0, 7);
  EXPECT_EQ(std::any_cast<int>(bar->GetProgressItem(0)->GetCustomData()), 7);
}

TEST_F(WidgetsTest, TheProgressBarEasesToItsValueAndSettlesExactly) {
  QZProgressLevel* bar = hud->progressLevel();
  bar->SetValue(0.5f, true);
  Advance(0.5);
  EXPECT_TRUE(bar->IsEasing());
  EXPECT_LT(bar->slider()->value(), 0.5f);
  Advance(0.3 + kFrame64);  // e^(-8t) x 0.5 < 0.001 after about 0.78 s
  EXPECT_FALSE(bar->IsEasing());
  EXPECT_EQ(bar->slider()->value(), 0.5f);
  bar->SetValue(1.4f, false);
  EXPECT_EQ(bar->slider()->value(), 1.0f);
  EXPECT_EQ(bar->GetValue(), 1.0f);
}

// A bar with neither slots nor slider stays inert and never reads outside its list.
TEST_F(WidgetsTest, ABarWithoutPartsDoesNothing) {
  tb::SceneObject* o =
      Spawn(R"({"name": "Bare", "components": [{"type": "RectTransform"}, {"type": "QZProgressLevel"}]})");
  auto* bar = o->GetComponent<QZProgressLevel>();
  bar->SetProgressItemCount(3);
  bar->SetValue(0.7f, false);
  bar->ShowProgressItemIcon(-1, true);
  engine->Step(kFrame64);
  EXPECT_EQ(bar->SlotCount(), 0);
  EXPECT_EQ(bar->GetProgressItem(0), nullptr);
  EXPECT_EQ(bar->GetGemIconPosition(0), tb::Vec3(0.0f));
}

TEST_F(WidgetsTest, TheFillBarEasesByItsFrameRateFreeFactor) {
  tb::SceneObject* o = Spawn(R"({"name": "Bar", "components": [{"type": "RectTransform"},
      {"type": "QZPfUIProgressBarEx", "_imageFill": {"ref": "Bar/Fill"}, "_pivot": {"ref": "Bar"}}],
      "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": 3}]}]})");
  auto* bar = o->GetComponent<QZPfUIProgressBarEx>();
  bar->SetValue(0.0f, false);
  bar->SetValue(1.0f, true);
  engine->Step(kFrame60);
  EXPECT_NEAR(bar->fillImage()->fillAmount(), 0.181f, 0.002f);
  engine->StepFrames(19, kFrame60);
  EXPECT_NEAR(bar->fillImage()->fillAmount(), 0.982f, 0.002f);
  engine->StepFrames(10, kFrame60);
  EXPECT_FALSE(bar->IsEasing());
  EXPECT_EQ(bar->fillImage()->fillAmount(), 1.0f);
  bar->SetValue(-0.2f, false);
  EXPECT_EQ(bar->GetValue(), 0.0f);
}

}  // namespace
}  // namespace uitest
