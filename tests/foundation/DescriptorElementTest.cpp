/*
 * Checks the fixed tables behind DescriptorElement: names and order of the figures, maps, shop
 * prices, item kinds and random picks. The functions are called directly, without a file or any
 * set-up; only the random picks need an engine. Most tests run a table of cases through one or two
 * functions and include values just outside the valid ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/DescriptorElement.h"

namespace {

using BlockType = DescriptorElement::QZBlockType;
using MapType = DescriptorElement::QZMapType;
using ShopItem = DescriptorElement::QZShopItem;

TEST(DescriptorElementTest, BlockNames) {
  struct Case {
    BlockType type;
    std::string_view name;
  };
  // The first element spells out Case so that the list's type can be deduced; the others can then
  // use plain braces. Numbers without a figure are passed in by cast.
  for (const Case c : {Case{BlockType::None, ""},
                       {static_cast<BlockType>(401), ""},
                       {static_cast<BlockType>(99999), ""},
                       {BlockType::Shark, "Shark"},
                       {BlockType::CatAndDog, "Cat & Dog"},
                       {BlockType::Bee, "Bee & Butterfly"},
                       {BlockType::Boat, "Boat"},
                       {BlockType::CatAndMouse, "Cat & Mouse"},
                       {BlockType::MoneyPrinter, "Money Printer"},
                       {BlockType::GunShooting, "Gun"}}) {
    EXPECT_EQ(DescriptorElement::BlockNameOf(c.type), c.name) << static_cast<int>(c.type);
  }
}

// Boat has a name, as the test above shows, but is not part of this list, and neither is None. The
// comparison is element by element, so a changed order fails as well as a changed set.
TEST(DescriptorElementTest, FigureOrderIsFixedAndLeavesOutBoat) {
  const std::vector<BlockType> expected{
      BlockType::Bear,  BlockType::GunShooting, BlockType::Kangaroo, BlockType::Racing,
      BlockType::Dog,   BlockType::CatAndMouse, BlockType::Soldier,  BlockType::MoneyPrinter,
      BlockType::Shark, BlockType::CatAndDog,   BlockType::Bee,      BlockType::Singer,
  };
  const auto first = DescriptorElement::GetAllBlockTypes();
  const auto second = DescriptorElement::GetAllBlockTypes();
  EXPECT_EQ(std::vector<BlockType>(first.begin(), first.end()), expected);
  // Both calls return a view of the same storage, so no new list is built per call.
  EXPECT_EQ(first.data(), second.data());
  EXPECT_EQ(std::count(first.begin(), first.end(), BlockType::Boat), 0);
  EXPECT_EQ(std::count(first.begin(), first.end(), BlockType::None), 0);
}

TEST(DescriptorElementTest, Maps) {
  ASSERT_EQ(DescriptorElement::GetAllMaps().size(), 1u);
  EXPECT_EQ(DescriptorElement::GetAllMaps()[0], MapType::Map1);
  EXPECT_TRUE(DescriptorElement::IsLastMap(MapType::Map1));
  EXPECT_FALSE(DescriptorElement::IsLastMap(MapType::None));
  // None marks the end: there is no map after the last one. None itself has no successor either,
  // though it does not count as the last map.
  EXPECT_EQ(DescriptorElement::NextMapOf(MapType::Map1), MapType::None);
  EXPECT_EQ(DescriptorElement::NextMapOf(MapType::None), MapType::None);
  // Zero, large and negative numbers all lead to the single map, so the function needs no range
  // check by its caller.
  for (int i : {0, 1, 4, 5, 9, 1000, -1, -7}) EXPECT_EQ(DescriptorElement::GetNextEnvironment(i), MapType::Map1) << i;
}

TEST(DescriptorElementTest, ShopPrices) {
  struct Case {
    ShopItem item;
    bool coinPack;
    // Price in gems and what it buys: coins for a coin pack, tickets for a video ticket pack.
    // InGameCoinPack2, for example, costs 5 gems and gives 750 coins.
    int gem, amount;
  };
  for (const Case c : {Case{ShopItem::InGameCoinPack1, true, 1, 100},
                       {ShopItem::InGameCoinPack2, true, 5, 750},
                       {ShopItem::InGameCoinPack3, true, 10, 1000},
                       {ShopItem::InGameVideoTicket1, false, 5, 1},
                       {ShopItem::InGameVideoTicket2, false, 22, 5},
                       {ShopItem::InGameVideoTicket3, false, 40, 10}}) {
    // Starting at -1 shows that the functions write both outputs even when they return false: an
    // item of the other kind must set them to 0, not leave them as they were.
    int gem = -1, amount = -1;
    EXPECT_EQ(DescriptorElement::GetShopPriceForCoinPack(c.item, gem, amount), c.coinPack);
    EXPECT_EQ(gem, c.coinPack ? c.gem : 0);
    EXPECT_EQ(amount, c.coinPack ? c.amount : 0);
    gem = amount = -1;
    EXPECT_EQ(DescriptorElement::GetShopPriceForVideoTicket(c.item, gem, amount), !c.coinPack);
    EXPECT_EQ(gem, c.coinPack ? 0 : c.gem);
    EXPECT_EQ(amount, c.coinPack ? 0 : c.amount);
  }
  int gem = -1, gold = -1;
  EXPECT_FALSE(DescriptorElement::GetShopPriceForCoinPack(ShopItem::BonusDaily, gem, gold));
  // Both outputs began at -1, so a call that left them alone would give -2 here.
  EXPECT_EQ(gem + gold, 0);
}

TEST(DescriptorElementTest, ShopItemKinds) {
  struct Case {
    int item;
    bool iap, coinPack, ticketPack;
  };
  // The numbers sit at the edges of each range. 1000 and 1204 are in-app purchases while 999 and
  // 1205 are not; coin packs run from 2001 to 2003, and 3003 is the last ticket pack. The round
  // numbers 2000 and 3000 belong to no kind.
  for (const Case c : {Case{999, false, false, false},
                       {1000, true, false, false},
                       {1204, true, false, false},
                       {1205, false, false, false},
                       {2000, false, false, false},
                       {2001, false, true, false},
                       {2003, false, true, false},
                       {2004, false, false, false},
                       {3000, false, false, false},
                       {3003, false, false, true},
                       {3004, false, false, false}}) {
    const auto item = static_cast<ShopItem>(c.item);
    EXPECT_EQ(DescriptorElement::IsShopItemIAP(item), c.iap) << c.item;
    EXPECT_EQ(DescriptorElement::IsShopItemCoinPack(item), c.coinPack) << c.item;
    EXPECT_EQ(DescriptorElement::IsShopItemVideoTicketPack(item), c.ticketPack) << c.item;
  }
  EXPECT_EQ(DescriptorElement::GetRewardOfDailyBonus(ShopItem::BonusDaily), 1);
  // An item that is not the daily bonus yields a reward of 0.
  EXPECT_EQ(DescriptorElement::GetRewardOfDailyBonus(ShopItem::InGameCoinPack1), 0);
}

TEST(DescriptorElementTest, RandomPicksComeFromTheLists) {
  tb::Engine engine;  // the random stream is the engine's
  const auto colors = DescriptorElement::GetAllColors();
  ASSERT_EQ(colors.size(), 5u);
  // Checks only that each draw is a member of the list. It says nothing about how evenly the
  // colors are spread, so the result does not depend on the seed.
  for (int i = 0; i < 50; ++i) {
    const auto color = DescriptorElement::GetRandomColor();
    EXPECT_NE(std::find(colors.begin(), colors.end(), color), colors.end());
    EXPECT_EQ(DescriptorElement::GetRandomAvata(), DescriptorElement::QZAvataType::Avata1);
  }
  EXPECT_EQ(DescriptorElement::AvataNameOf(DescriptorElement::QZAvataType::Avata1), "");
}

}  // namespace
