// The HUD from the game's template, driven by the archives and the messenger:
// the purchase buttons' faces and texts, the boosters' titles and borders,
// the badges, refreshes only while shown, and its buttons raising the
// build task's actions through taps at their screen positions.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbGlobal.h"
#include "foundation/UmbNumberBalancing.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIMenuPlaying.h"

namespace uitest {
namespace {

using Face = QZPfUIUpgradeButton::Face;

// The tests change the archives, announce the change through the messenger or call a refresh by
// hand, then read the faces and texts of a HUD built from its template. The level's part count is
// set before the HUD is made, and one frame is stepped so that it has started. The same count, 10,
// is passed to CostOfAddBlockPiece wherever a test works out the piece's price.
class HudTest : public UITest {
 protected:
  HudTest() {
    GameState::CurrentLevelTotalBlockPartCount = 10;
    hud = Menu<QZPfUIMenuPlaying>("QZPfUIMenuPlaying");
    engine->Step(kFrame64);
  }
  // Stores first and broadcasts second, so a listener that reads the archive finds the new amount.
  // Storing alone does not redraw the buttons, which the gem and ticket test makes use of.
  void SetMoney(float money) {
    Items().SetMoney(money);
    Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, money);
  }
  Face IncomeFace() const { return hud->incomeButton()->CurrentFace(); }
  Face AddBlockFace() const { return hud->addBlockButton()->CurrentFace(); }

  QZPfUIMenuPlaying* hud = nullptr;
};

TEST_F(HudTest, TheIncomeButtonsFaceFollowsMoneyAndLevel) {
  // Level 1 costs 15, so 14 gives the ad face and exactly 15 the money face. The multiplier grows
  // by 0.2 a level from 1.0: level 6 gives 1 + 5 x 0.2 = 2.0, and level 999 gives 1 + 998 x 0.2 =
  // 200.6. Level 1000 is the cap, where the face is Max whether the money is huge or zero.
  const struct {
    int level;
    float money;
    Face face;
    const char* levelText;
    const char* multiplier;
  } cases[] = {
      {1, 14.0f, Face::AD, "LEVEL 1", "X 1.0"},          {1, 15.0f, Face::Money, "LEVEL 1", "X 1.0"},
      {6, 0.0f, Face::AD, "LEVEL 6", "X 2.0"},           {999, 1e30f, Face::Money, "LEVEL 999", "X 200.6"},
      {1000, 1e30f, Face::Max, "LEVEL 1000", "X 200.8"}, {1000, 0.0f, Face::Max, "LEVEL 1000", "X 200.8"},
  };
  for (const auto& c : cases) {
    // The level goes in before the money because assigning it sends no event; the money broadcast
    // that follows redraws the face and both texts.
    Items().UpgradeLevelIncome = c.level;
    SetMoney(c.money);
    EXPECT_EQ(IncomeFace(), c.face) << c.level << " / " << c.money;
    EXPECT_EQ(hud->incomeButton()->levelLabel()->text(), c.levelText);
    EXPECT_EQ(hud->incomeButton()->descriptionLabel()->text(), c.multiplier);
  }
  Items().UpgradeLevelIncome = 1;
  SetMoney(15.0f);
  EXPECT_EQ(hud->incomeButton()->CostText(), "15");
}

TEST_F(HudTest, TheAddBlockButtonNeedsRoomOnTheBoardAndNoPartOut) {
  ArchiveStatus& status = Archive().Status();
  const float cost = UmbNumberBalancing::CostOfAddBlockPiece(status.OpenedBlockPartCount, 10);
  SetMoney(cost);
  EXPECT_EQ(AddBlockFace(), Face::Money);
  // Having exactly the cost is enough for the money face; one less turns it to the ad face.
  SetMoney(cost - 1.0f);
  EXPECT_EQ(AddBlockFace(), Face::AD);
  // Set before the money event, whose refresh picks it up. A part already out outranks any amount
  // of money.
  status.BlockPartCreated = true;
  SetMoney(1e9f);
  EXPECT_EQ(AddBlockFace(), Face::NotEnough);
  status.BlockPartCreated = false;
  // Four pieces fill the board. The created flag was cleared just before and the money is still
  // 1e9, so the full board is the one reason left for NotEnough. Writing the status sends no
  // event, hence the refresh by hand.
  for (int i = 0; i < 4; ++i) status.SetBlockPieceAt(i, DescriptorElement::QZBlockPieceType::Level1);
  hud->RefreshUIButtonStatus();
  EXPECT_EQ(AddBlockFace(), Face::NotEnough);
}

TEST_F(HudTest, TheAddBlockButtonShowsItsCaptionAndCostOnly) {
  GameState::CurrentLevelTotalBlockPartCount = 10;
  const float cost = UmbNumberBalancing::CostOfAddBlockPiece(Archive().Status().OpenedBlockPartCount, 10);
  Items().UpgradeLevelIncome = 6;  // the income button's level and multiplier are its own
  SetMoney(cost);
  std::vector<std::string> shown;
  // A label can be active itself while the face above it is hidden, so activeInHierarchy decides
  // what a player would see. The exact comparison then fails on a missing label as well as on an
  // extra one.
  for (const tb::Text* label : hud->addBlockButton()->object()->GetComponentsInChildren<tb::Text>())
    if (label->object()->activeInHierarchy()) shown.push_back(label->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"ADD BLOCK", UmbGlobal::MoneyToString(cost)}));
}

TEST_F(HudTest, MoneyEventsDuringTheGraceDoNotRestartIt) {
  Items().UpgradeLevelIncome = 1;
  // Starts from the money face, so the drop to 14 is a real change to the ad face and begins its
  // grace, during which the button takes no clicks.
  SetMoney(15.0f);
  SetMoney(14.0f);
  tb::Button* face = hud->incomeButton()->FaceButton(Face::AD);
  EXPECT_FALSE(face->interactable());
  Advance(1.0);
  SetMoney(13.0f);
  // This is 1.5 s and one frame after the ad face appeared, but only just over 0.5 s after the
  // event at 13. Had that event restarted the grace, the button would still be locked.
  Advance(0.5 + kFrame64);
  EXPECT_TRUE(face->interactable());
}

TEST_F(HudTest, BoostersShowTheirTimeAndBorderWhileRunning) {
  // Seconds are cut off, not rounded: 59.9 shows as 59 and 45.7 as 45. At zero the title replaces
  // the time and the border goes out, and an owned count of -1 is shown as 0.
  const struct {
    float remained;
    int owned;
    const char* title;
    bool border;
    const char* badge;
  } cases[] = {
      {59.9f, 2, "00:00:59", true, "2"}, {45.7f, 0, "00:00:45", true, "0"}, {0.0f, -1, "AUTO TAP", false, "0"}};
  for (const auto& c : cases) {
    Archive().BoosterStatus().BoosterAutoTapRemainedTime = c.remained;
    Items().BoosterAutoTap = c.owned;
    hud->RefreshUIBoosterButtonStatus();
    QZUIBoosterButton* b = hud->boosterAutoTap();
    EXPECT_EQ(b->MainTitle(), c.title);
    EXPECT_EQ(b->IsBorderEffectShown(), c.border);
    EXPECT_EQ(b->badgeLabel()->text(), c.badge);
  }
  // Nothing was set for this booster, so it keeps its title while the auto tap runs.
  EXPECT_EQ(hud->boosterSpeedUp()->MainTitle(), "SPEED UP");
}

TEST_F(HudTest, TheShopBadgeShowsFromTheDailyBonusTime) {
  Archive().Status().NextDailyBonusTimeInShop = tb::DateTime::UtcNow().AddSeconds(10);
  hud->RefreshUIPurchaseShopButtonStatus();
  EXPECT_FALSE(hud->shopButton()->IsBadgeVisible());
  // Moves on to the bonus time itself, which already counts as due. The badge is worked out during
  // a refresh, so the refresh has to be called again.
  data.AdvanceSeconds(10);
  hud->RefreshUIPurchaseShopButtonStatus();
  EXPECT_TRUE(hud->shopButton()->IsBadgeVisible());
}

TEST_F(HudTest, AHiddenHudMissesEventsAndCatchesUpWhenShown) {
  Items().UpgradeLevelIncome = 1;
  SetMoney(0.0f);
  hud->object()->SetActive(false);
  SetMoney(15.0f);
  // The stored money is already 15, but the hidden HUD did not act on the event, so both its
  // counter and its button are out of date.
  EXPECT_NE(hud->UIMoney()->Money(), 15.0f);
  EXPECT_NE(IncomeFace(), Face::Money);
  hud->object()->SetActive(true);
  // Checked without stepping a frame: activation itself brings the HUD up to date.
  EXPECT_EQ(hud->UIMoney()->Money(), 15.0f);
  EXPECT_EQ(IncomeFace(), Face::Money);
}

TEST_F(HudTest, GemEventsLeaveTheButtonsTicketEventsRefreshThem) {
  Items().UpgradeLevelIncome = 1;
  SetMoney(14.0f);
  // The stale face works as a probe. A refresh of the buttons would turn it from ad to money, so
  // it tells which events cause one: after the gem event it is still AD, after the ticket event it
  // is Money.
  Items().SetMoney(15.0f);  // no money event: the face is stale
  Items().SetGem(7);
  Messenger<>::Broadcast(GameEvent::EVENT_GEM_CHANGED);
  EXPECT_EQ(hud->UIGem()->Money(), 7.0f);
  EXPECT_EQ(IncomeFace(), Face::AD);
  Items().SetVideoTicket(2);
  Messenger<>::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
  EXPECT_EQ(hud->UITicket()->Money(), 2.0f);
  EXPECT_EQ(IncomeFace(), Face::Money);
}

TEST_F(HudTest, TapsOnTheHudsButtonsRaiseTheBuildTasksActions) {
  std::vector<std::string> raised;
  // Captures the vector by reference and the name by value, since name is a parameter that is gone
  // by the time the action runs.
  auto record = [&](const char* name) { return tb::Callback<>([&raised, name] { raised.push_back(name); }); };
  hud->OnButtonIncomeByAD = record("incomeByAD");
  hud->OnButtonAddBlockByMoney = record("addBlock");
  hud->OnButtonBoosterAutoTap = record("autoTap");
  // Recorded but not tapped, so a tap routed to the wrong booster would add an unexpected entry to
  // the list.
  hud->OnButtonBoosterAddSpeedUp = record("addSpeedUp");
  hud->OnButtonPurchaseShop = record("shop");
  hud->OnButtonInventoryClicked = record("showroom");
  hud->OnButtonAddGem = record("addGem");
  Items().UpgradeLevelIncome = 1;
  const float cost = UmbNumberBalancing::CostOfAddBlockPiece(Archive().Status().OpenedBlockPartCount, 10);
  // The next income level costs 15. The piece has to be cheaper, or the same money would give the
  // income button its money face and the tap on its ad face would miss.
  ASSERT_LT(cost, 15.0f);
  SetMoney(cost);  // a piece, but not the next income level
  Advance(1.6);    // the income button's ad face takes clicks
  TapAt(hud->incomeButton()->FaceButton(Face::AD));
  TapAt(hud->addBlockButton()->FaceButton(Face::Money));
  Advance(0.3);
  TapAt(hud->boosterAutoTap()->normalFace());  // none owned: the use would be refused, the face takes no tap
  Items().BoosterAutoTap = 1;
  hud->RefreshUIBoosterButtonStatus();
  TapAt(hud->boosterAutoTap()->normalFace());
  TapAt(hud->showroomButton()->button()->normalFace());
  TapAt(hud->shopButton()->button()->normalFace());
  TapAt(hud->UIGem()->addButton());
  // Order and count both matter. The single "autoTap" shows that the tap made with none owned
  // raised nothing.
  EXPECT_EQ(raised, (std::vector<std::string>{"incomeByAD", "addBlock", "autoTap", "showroom", "shop", "addGem"}));
}

TEST_F(HudTest, ThePassThroughsReachTheBar) {
  hud->SetLevelProgressItemCount(1);
  hud->SetLevelProgressCustomData(0, 0);
  EXPECT_EQ(hud->GetLevelProgressItemCount(), 1);
  ASSERT_NE(hud->GetLevelProgressItem(0), nullptr);
  // An index past the last slot gives null.
  EXPECT_EQ(hud->GetLevelProgressItem(3), nullptr);
  QZProgressLevelItemBase* tapped = nullptr;
  hud->OnButtonLevelProgressItem =
      tb::Callback<QZProgressLevelItemBase*>([&](QZProgressLevelItemBase* i) { tapped = i; });
  TapAt(hud->GetLevelProgressItem(0));
  EXPECT_EQ(tapped, hud->GetLevelProgressItem(0));
  hud->SetLevelProgressGemIconVisible(false);
  EXPECT_FALSE(hud->progressLevel()->IsGemIconShown());
  // The zero vector is what a position getter returns when its part is absent, as the bare HUD
  // below shows for the income button.
  EXPECT_NE(hud->GetPositionAddBlockButton(), tb::Vec3(0.0f));
  EXPECT_EQ(hud->GetMoneyIconPosition(), hud->UIGem()->GetMoneyIconPosition());
}

// The level progress slots spread along the bar, from its left end to its
// right end, where a person can tap them.
TEST_F(HudTest, TheLevelProgressSlotsSpanTheBar) {
  hud->SetLevelProgressItemCount(3);
  const tb::Transform* bar = hud->progressLevel()->transform();
  const auto* rect = dynamic_cast<const tb::RectTransform*>(bar);
  ASSERT_NE(rect, nullptr);
  // The rect's width is in the bar's local units; the lossy scale turns it into the world units of
  // the positions compared below.
  const float half = rect->rect().width * 0.5f * bar->lossyScale().x;
  // With a width of zero the three expected points would coincide, and slots piled up in one place
  // would pass.
  ASSERT_GT(half, 0.0f);
  // Three slots stand at the left end, the middle and the right end. For a bar at x 500 with a
  // half width of 200, that is 300, 500 and 700.
  const float ends[] = {bar->position().x - half, bar->position().x, bar->position().x + half};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(hud->GetLevelProgressItem(i)->transform()->position().x, ends[i], 0.5f);
    EXPECT_NEAR(hud->GetLevelProgressItem(i)->transform()->position().y, bar->position().y, 0.5f);
  }
}

TEST_F(HudTest, SettingRetryAndSkipNeedAControllerInPlayingMode) {
  // No controller: nothing happens and nothing breaks.
  hud->_OnButtonSetting();
  hud->_OnButtonRetry();
  hud->_OnButtonSkip();
  // The check is that the three calls above return at all; there is no state to compare.
  SUCCEED();
}

// A HUD whose template left every part out: each operation does nothing.
TEST_F(HudTest, AHudWithoutPartsSkipsWhatIsMissing) {
  tb::SceneObject* o =
      Spawn(R"({"name": "Bare", "components": [{"type": "RectTransform"}, {"type": "QZPfUIMenuPlaying"}]})", canvas);
  auto* bare = o->GetComponent<QZPfUIMenuPlaying>();
  // The broadcast reaches this HUD too, so its money handler runs without a counter or buttons.
  SetMoney(100.0f);
  bare->RefreshAllUI();
  bare->RefreshUIBoosterButtonStatus();
  // A negative count is accepted and leaves zero items, as the count read below confirms.
  bare->SetLevelProgressItemCount(-1);
  bare->SetLevelProgressValue(0.5f, true);
  bare->ShowLevelProgressItemIcon(0, true);
  bare->ShowEffectButtonClickAddBlockPiece();
  bare->ShowInventoryButton(false);
  // Runs the per-frame work once with no parts present.
  engine->Step(kFrame64);
  EXPECT_EQ(bare->GetLevelProgressItemCount(), 0);
  EXPECT_EQ(bare->GetLevelProgressItem(0), nullptr);
  EXPECT_EQ(bare->GetPositionUpgradeIncomeButton(), tb::Vec3(0.0f));
  EXPECT_EQ(bare->GetLevelProgressGemIconPosition(0), tb::Vec3(0.0f));
}

}  // namespace
}  // namespace uitest
