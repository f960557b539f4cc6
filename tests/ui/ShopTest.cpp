// The shop and the booster shop under the frame loop: the category scroll
// table, the catalogue's prices and amounts, entries held off during a trade,
// the daily-bonus faces and countdown on the UTC clock for each window's own
// timer, the booster buttons by the gem rule, and the actions dropped on return.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ArchiveManager.h"
#include "tests/ui/PopupTest.h"
#include "ui/QZPfUIWindowBoosterShop.h"
#include "ui/QZPfUIWindowShop.h"

namespace popuptest {
namespace {

class ShopTest : public PopupTest {
 protected:
  ShopTest() { Step(2); }  // the hub loads the archives
  // Takes the window from the pool without setting any action; a test that wants clicks or exits
  // reported sets its own. After a return, the next call can hand out the same object.
  QZPfUIWindowShop* OpenShop() {
    QZPfUIWindowShop* shop = Pool().PopupUIWindowShop(nullptr);
    EXPECT_TRUE(shop && shop->IsWired());
    return shop;
  }
  QZPfUIWindowBoosterShop* OpenBoosterShop() {
    QZPfUIWindowBoosterShop* shop = Pool().PopupUIWindowBoosterShop(nullptr);
    EXPECT_TRUE(shop && shop->IsWired());
    return shop;
  }
  ArchiveManager& Archive() { return *hub->Archive(); }
  // Reads the test's own clock, marked as UTC. Due times built from it move closer only through
  // data.AdvanceSeconds; stepping frames does not change the countdown.
  tb::DateTime Now() const { return tb::DateTime(data.now(), tb::DateTimeKind::Utc); }
};

// A category value and the scroll position it leads to, where 1 is the top and 0 the bottom. Only
// 8, 4 and 2 have a place of their own here. The values -1, 16 and 6 end at the top; 6 is 4 + 2,
// so a sum of two categories matches neither.
struct Category {
  int items;
  float position;
};
class ShopCategoryTest : public ShopTest, public ::testing::WithParamInterface<Category> {};

TEST_P(ShopCategoryTest, ACategoryScrollsToItsPlaceAndAReturnScrollsBackToTheTop) {
  QZPfUIWindowShop* shop = OpenShop();
  Step();
  shop->ShowShopCategory(GetParam().items);
  EXPECT_NEAR(shop->scrollRect()->verticalNormalizedPosition(), GetParam().position, 1e-4f);
  Pool().ReturnUIWindowShop(shop);
  // The window goes back to the pool but is not destroyed, so its scroll position can still be
  // read.
  EXPECT_NEAR(shop->scrollRect()->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopCategoryTest,
                         ::testing::Values(Category{8, 0.0f}, Category{4, 0.12f}, Category{2, 0.8f}, Category{-1, 1.0f},
                                           Category{16, 1.0f}, Category{6, 1.0f}));

TEST_F(ShopTest, ThePacksShowTheirPricesAndAmounts) {
  QZPfUIWindowShop* shop = OpenShop();
  Step();
  // The order is that of Entries(): three gold packs first, then three ticket packs. The unit word
  // does not change with the amount, hence "1 Tickets".
  const std::vector<std::pair<std::string, std::string>> expected = {{"1", "100 Gold"},   {"5", "750 Gold"},
                                                                     {"10", "1000 Gold"}, {"5", "1 Tickets"},
                                                                     {"22", "5 Tickets"}, {"40", "10 Tickets"}};
  const std::vector<QZPfUIWindowShopButton*> entries = shop->Entries();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i]->PriceLabel()->text(), expected[i].first) << i;
    EXPECT_EQ(entries[i]->ValueLabel()->text(), expected[i].second) << i;
  }
}

TEST_F(ShopTest, EntriesAreHeldOffDuringATradeAndOnAgainAfter) {
  QZPfUIWindowShop* shop = OpenShop();
  Step();
  shop->ShowShopCategory(QZPfUIWindowShop::QZShopCategoryCoinPack);
  std::vector<DescriptorElement::QZShopItem> bought;
  // Starts as true so that the test cannot pass if the handler never runs; the handler clears it
  // and then collects every entry's state.
  bool anyEnabledDuring = true;
  shop->OnShopItemClicked = [&](QZPfUIWindowShopButtonBase* entry) {
    bought.push_back(entry->ShopItemType());
    anyEnabledDuring = false;
    // Read inside the click action, which is the time of the trade. The entry that was tapped must
    // be off as well, not only the others.
    for (QZPfUIWindowShopButton* e : shop->Entries()) anyEnabledDuring |= e->IsEnabled();
  };
  // Index 1 is the second gold pack, so the reported item must be InGameCoinPack2. This ties the
  // entry's place in the list to its item type.
  Tap(shop->Entries()[1]->button());
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0], DescriptorElement::QZShopItem::InGameCoinPack2);
  EXPECT_FALSE(anyEnabledDuring);
  // Nothing in the test switches the entries back on; the shop does so itself once the action has
  // returned.
  for (QZPfUIWindowShopButton* e : shop->Entries()) EXPECT_TRUE(e->IsEnabled());
}

TEST_F(ShopTest, ExitRaisesItsActionAndTheReturnDropsBoth) {
  QZPfUIWindowShop* shop = OpenShop();
  int exits = 0, clicks = 0;
  shop->OnWindowExit = [&] { ++exits; };
  shop->OnShopItemClicked = [&](QZPfUIWindowShopButtonBase*) { ++clicks; };
  Step();
  Tap(shop->ExitButton());
  EXPECT_EQ(exits, 1);
  // The shop hides itself on exit, although the exit action set here only counts.
  EXPECT_FALSE(shop->object()->activeSelf());
  QZPfUIWindowShop* again = OpenShop();
  // The same object must come back, otherwise the check for dropped actions would be looking at a
  // window that never had any.
  ASSERT_EQ(again, shop);
  Step();
  // Invoked on the button directly, so the entry need not be in view. The old click action must
  // not run.
  again->Entries()[0]->button()->onClick.Invoke();
  EXPECT_EQ(clicks, 0);
  // With no action set, a click must still end its hold on the entries and leave all of them
  // enabled.
  for (QZPfUIWindowShopButton* e : again->Entries()) EXPECT_TRUE(e->IsEnabled());
}

TEST_F(ShopTest, EachWindowCountsDownItsOwnDailyBonus) {
  QZPfUIWindowShop* shop = OpenShop();
  // Both windows are open together, so a change to one due time shows at once if the other window
  // reads it too.
  QZPfUIWindowBoosterShop* boosters = OpenBoosterShop();
  Step();
  EXPECT_TRUE(shop->DailyBonus()->IsFreeFaceShown());
  EXPECT_TRUE(boosters->DailyBonus()->IsFreeFaceShown());
  // Claimed in the shop: due again in 24 h.
  Archive().Status().NextDailyBonusTimeInShop = Now().AddSeconds(24 * 3600.0);
  Step();
  EXPECT_FALSE(shop->DailyBonus()->IsFreeFaceShown());
  // A full day reads as 24:00:00 and does not wrap to zero or turn into a day count.
  EXPECT_EQ(shop->DailyBonus()->PriceLabel()->text(), "24:00:00");
  EXPECT_TRUE(boosters->DailyBonus()->IsFreeFaceShown());
  data.AdvanceSeconds(1.0);
  Step();
  EXPECT_EQ(shop->DailyBonus()->PriceLabel()->text(), "23:59:59");
  // 23:59:59 was left, so another 24 hours pass the due time by one second and the free face
  // returns.
  data.AdvanceSeconds(24 * 3600.0);
  Step();
  EXPECT_TRUE(shop->DailyBonus()->IsFreeFaceShown());
}

// The texts a daily-bonus entry shows: none empty, the countdown only while the bonus is not due.
std::vector<std::string> ShownTexts(const QZPfUIWindowShopButton& entry) {
  std::vector<std::string> texts;
  // Filtering by activeInHierarchy also leaves out a label whose parent is hidden. A visible label
  // with empty text stays in the list, so it makes the comparison fail.
  for (const tb::RichText* label : entry.object()->GetComponentsInChildren<tb::RichText>())
    if (label->object()->activeInHierarchy()) texts.push_back(label->text());
  return texts;
}

TEST_F(ShopTest, DailyBonusEntriesSayWhatTheyGiveAndCountDownOnlyWhileNotDue) {
  QZPfUIWindowShop* shop = OpenShop();
  QZPfUIWindowBoosterShop* boosters = OpenBoosterShop();
  Step();
  // The two daily bonuses are cast to their common base because the list in the loop needs a
  // single element type.
  for (const QZPfUIWindowShopButton* entry : {static_cast<QZPfUIWindowShopButton*>(shop->DailyBonus()),
                                              static_cast<QZPfUIWindowShopButton*>(boosters->DailyBonus())}) {
    EXPECT_EQ(ShownTexts(*entry), (std::vector<std::string>{"DAILY GEMS", "+1 FREE"}));
    // The price label doubles as the countdown, so it must be hidden while the bonus is free.
    EXPECT_FALSE(entry->PriceLabel()->object()->activeInHierarchy());
  }
  Archive().Status().NextDailyBonusTimeInShop = Now().AddSeconds(3600.0);
  Step();
  // Once claimed, "+3 VIDEO" takes the place of "+1 FREE", and 3600 seconds read as 01:00:00.
  EXPECT_EQ(ShownTexts(*shop->DailyBonus()), (std::vector<std::string>{"DAILY GEMS", "+3 VIDEO", "01:00:00"}));
}

TEST_F(ShopTest, EverySectionOfTheShopHoldsEntries) {
  QZPfUIWindowShop* shop = OpenShop();
  Step();
  const tb::RectTransform* content = shop->scrollRect()->content.Get();
  ASSERT_NE(content, nullptr);
  ASSERT_GT(content->childCount(), 0);
  for (int i = 0; i < content->childCount(); ++i) {
    const tb::SceneObject* section = content->GetChild(i)->object();
    // A section that is switched off is not seen by the player and may be empty; only visible ones
    // need entries.
    if (!section->activeInHierarchy()) continue;
    EXPECT_FALSE(section->GetComponentsInChildren<QZPfUIWindowShopButton>().empty()) << section->name();
  }
}

TEST_F(ShopTest, AClockSetBackShowsMoreThanTwentyFourHours) {
  QZPfUIWindowBoosterShop* boosters = OpenBoosterShop();
  // A claim sets the bonus 24 hours ahead; a clock then set back by one hour leaves 25. The hours
  // are shown as a plain total, not cut at a day.
  Archive().Status().NextDailyBonusTimeInBoosterShop = Now().AddSeconds(25 * 3600.0);
  Step();
  EXPECT_EQ(boosters->DailyBonus()->PriceLabel()->text(), "25:00:00");
}

// A gem count and whether the buy buttons are on. The pair 3 and 2 marks the limit: three gems are
// enough and two are not.
struct Gems {
  int gem;
  bool enabled;
};
class BoosterGemTest : public ShopTest, public ::testing::WithParamInterface<Gems> {};

TEST_P(BoosterGemTest, BuyButtonsFollowTheGemsAndTheDailyBonusIsAlwaysOn) {
  // Gems and booster counts are set before the shop opens, so its first drawing already has to use
  // them.
  Archive().Items().SetGem(GetParam().gem);
  Archive().Items().BoosterAutoTap = 4;
  Archive().Items().BoosterSpeedUp = 2;
  QZPfUIWindowBoosterShop* boosters = OpenBoosterShop();
  Step();
  EXPECT_EQ(boosters->BuyAutoTap()->interactable(), GetParam().enabled);
  EXPECT_EQ(boosters->BuySpeedUp()->interactable(), GetParam().enabled);
  // Holds in the case with two gems as well, where both buy buttons are off.
  EXPECT_TRUE(boosters->DailyBonus()->IsEnabled());
  // Reads the number of boosters owned from the Count label below the given button.
  const auto count = [&](const char* button) {
    return boosters->object()
        ->transform()
        ->Find(std::string("Dim/Panel/") + button + "/Count")
        ->object()
        ->GetComponent<tb::RichText>()
        ->text();
  };
  EXPECT_EQ(count("BuyAutoTap"), "4");
  EXPECT_EQ(count("BuySpeedUp"), "2");
}

INSTANTIATE_TEST_SUITE_P(Cases, BoosterGemTest, ::testing::Values(Gems{3, true}, Gems{2, false}, Gems{40, true}));

TEST_F(ShopTest, ABoosterPurchaseRedrawsByTheGemsLeft) {
  Archive().Items().SetGem(4);
  QZPfUIWindowBoosterShop* boosters = OpenBoosterShop();
  int daily = 0;
  // Starts as true, so a purchase action that is never called fails the test.
  bool enabledDuring = true;
  boosters->OnButtonBuyBoosterAutoTap = [&] {
    // During the action both the buy button and the daily bonus must be off, so no second purchase
    // can start inside the first.
    enabledDuring = boosters->BuyAutoTap()->interactable() || boosters->DailyBonus()->IsEnabled();
    // The action plays the part of the purchase: 4 gems become 1, which is below the limit of
    // three. Afterwards the shop must draw from the new count and keep the button off, not restore
    // the state it had before.
    Archive().Items().SetGem(1);
    ++Archive().Items().BoosterAutoTap;
  };
  boosters->OnButtonBuyBoosterDailyBonus = [&](QZPfUIWindowShopButtonBase* entry) {
    EXPECT_EQ(entry->ShopItemType(), DescriptorElement::QZShopItem::BonusDaily);
    ++daily;
  };
  Step();
  Tap(boosters->BuyAutoTap());
  EXPECT_FALSE(enabledDuring);
  EXPECT_FALSE(boosters->BuyAutoTap()->interactable());
  EXPECT_TRUE(boosters->DailyBonus()->IsEnabled());
  // The daily bonus answers a tap again, which shows that the hold from the purchase has ended.
  Tap(boosters->DailyBonus()->button());
  EXPECT_EQ(daily, 1);

  Pool().ReturnUIWindowBoosterShop(boosters);
  // An action tests false when empty. The shop goes back to the pool, so actions left on it would
  // reach the next user of the same object and refer to variables that are gone.
  EXPECT_FALSE(boosters->OnButtonBuyBoosterAutoTap);
  EXPECT_FALSE(boosters->OnButtonBuyBoosterDailyBonus);
}

TEST_F(ShopTest, AnEntryWithoutAnItemStaysInert) {
  // The object does have a Button, so the entry stays inert because of its item type 0 and not for
  // want of something to click.
  tb::SceneObject* o = Spawn({{"name", "Entry"},
                              {"components",
                               {{{"type", "RectTransform"}},
                                {{"type", "Button"}},
                                {{"type", "QZPfUIWindowShopButton"}, {"_shopItemType", 0}}}}});
  auto* entry = o->GetComponent<QZPfUIWindowShopButton>();
  int clicks = 0;
  entry->OnShopButtonClicked = [&](QZPfUIWindowShopButton*) { ++clicks; };
  o->GetComponent<tb::Button>()->onClick.Invoke();
  EXPECT_EQ(clicks, 0);
  // The entry never took up the Button beside it, which is why invoking that button's onClick
  // reports nothing.
  EXPECT_EQ(entry->button(), nullptr);
}

}  // namespace
}  // namespace popuptest
