/*
 * Answers catalogue lookups from constexpr tables that last for the whole program, so the spans
 * and names handed out stay valid. Name and price lookups scan their table from the front, and a
 * miss gives an empty or zero result instead of an error. Shop item classes are decided by number
 * ranges, separately from the price tables. The random getters draw an index from the shared
 * RandomGenerator.
 */
#include "foundation/DescriptorElement.h"

#include <array>

#include "foundation/RandomGenerator.h"

namespace {

using BlockType = DescriptorElement::QZBlockType;
using MapType = DescriptorElement::QZMapType;
using ShopItem = DescriptorElement::QZShopItem;
using AvataType = DescriptorElement::QZAvataType;
using ColorType = DescriptorElement::QZColorType;

struct BlockName {
  BlockType type;
  std::string_view name;
};

// Boat has a name here although kBlockOrder leaves it out, so a stored Boat value can still be
// named. The array size must match the rows: a larger size would add zero-filled entries of type
// None.
constexpr std::array<BlockName, 13> kBlockNames{{
    {BlockType::Shark, "Shark"},
    {BlockType::Singer, "Singer"},
    {BlockType::CatAndDog, "Cat & Dog"},
    {BlockType::Bee, "Bee & Butterfly"},
    {BlockType::Boat, "Boat"},
    {BlockType::Bear, "Bear"},
    {BlockType::Dog, "Dog"},
    {BlockType::Soldier, "Soldier"},
    {BlockType::Kangaroo, "Kangaroo"},
    {BlockType::CatAndMouse, "Cat & Mouse"},
    {BlockType::Racing, "Racing"},
    {BlockType::MoneyPrinter, "Money Printer"},
    {BlockType::GunShooting, "Gun"},
}};

constexpr std::array<BlockType, 12> kBlockOrder{
    BlockType::Bear,  BlockType::GunShooting, BlockType::Kangaroo, BlockType::Racing,
    BlockType::Dog,   BlockType::CatAndMouse, BlockType::Soldier,  BlockType::MoneyPrinter,
    BlockType::Shark, BlockType::CatAndDog,   BlockType::Bee,      BlockType::Singer,
};

constexpr std::array<MapType, 1> kMaps{MapType::Map1};
constexpr std::array<AvataType, 1> kAvatas{AvataType::Avata1};
constexpr std::array<ColorType, 5> kColors{ColorType::Color1, ColorType::Color2, ColorType::Color3, ColorType::Color4,
                                           ColorType::Color5};

struct ShopPrice {
  ShopItem item;
  int gem;
  int amount;
};

constexpr std::array<ShopPrice, 3> kCoinPacks{{
    {ShopItem::InGameCoinPack1, 1, 100},
    {ShopItem::InGameCoinPack2, 5, 750},
    {ShopItem::InGameCoinPack3, 10, 1000},
}};

constexpr std::array<ShopPrice, 3> kTicketPacks{{
    {ShopItem::InGameVideoTicket1, 5, 1},
    {ShopItem::InGameVideoTicket2, 22, 5},
    {ShopItem::InGameVideoTicket3, 40, 10},
}};

// Writes both outputs on every path, so a caller that ignores the result never sees stale numbers.
// InGameVideoTicket2 in kTicketPacks gives gem 22 and amount 5.
bool FindPrice(std::span<const ShopPrice> table, ShopItem item, int& gem, int& amount) {
  for (const ShopPrice& p : table) {
    if (p.item == item) {
      gem = p.gem;
      amount = p.amount;
      return true;
    }
  }
  gem = 0;
  amount = 0;
  return false;
}

int Value(ShopItem item) { return static_cast<int>(item); }

}  // namespace

std::span<const BlockType> DescriptorElement::GetAllBlockTypes() { return kBlockOrder; }

std::string_view DescriptorElement::BlockNameOf(QZBlockType type) {
  for (const BlockName& b : kBlockNames) {
    if (b.type == type) return b.name;
  }
  return {};
}

std::span<const MapType> DescriptorElement::GetAllMaps() { return kMaps; }

bool DescriptorElement::IsLastMap(QZMapType type) { return !kMaps.empty() && kMaps.back() == type; }

DescriptorElement::QZMapType DescriptorElement::NextMapOf(QZMapType type) {
  // Writing the bound as i + 1 < size avoids the unsigned wrap that size - 1 would have on an
  // empty table. With one map the loop never runs, so Map1 has no successor.
  for (std::size_t i = 0; i + 1 < kMaps.size(); ++i) {
    if (kMaps[i] == type) return kMaps[i + 1];
  }
  return MapType::None;
}

// Needs at least one map, since count is a divisor. Division truncates toward zero, so -4 to 4 all
// fall in block 0. With three maps, -7 would give block -1, then -1 + 3 = 2, the last map; with
// the present single map every index gives Map1.
DescriptorElement::QZMapType DescriptorElement::GetNextEnvironment(int virtualIndex) {
  const int count = static_cast<int>(kMaps.size());
  // Kept non-negative so a negative index cannot read before the table.
  const int index = ((virtualIndex / 5) % count + count) % count;
  return kMaps[static_cast<std::size_t>(index)];
}

bool DescriptorElement::GetShopPriceForCoinPack(QZShopItem shopItem, int& gem, int& gold) {
  return FindPrice(kCoinPacks, shopItem, gem, gold);
}

bool DescriptorElement::GetShopPriceForVideoTicket(QZShopItem shopItem, int& gem, int& videoTickets) {
  return FindPrice(kTicketPacks, shopItem, gem, videoTickets);
}

int DescriptorElement::GetRewardOfDailyBonus(QZShopItem shopItem) { return shopItem == ShopItem::BonusDaily ? 1 : 0; }

// Only the number is tested, so a value inside the range without an enumerator, such as 1150,
// counts too.
bool DescriptorElement::IsShopItemIAP(QZShopItem item) { return Value(item) >= 1000 && Value(item) <= 1204; }

// The lower bound is exclusive: 2001 to 2003 pass and 2000 does not. A further pack needs this
// bound raised as well as a row in kCoinPacks, because the two are not linked.
bool DescriptorElement::IsShopItemCoinPack(QZShopItem item) { return Value(item) > 2000 && Value(item) <= 2003; }

bool DescriptorElement::IsShopItemVideoTicketPack(QZShopItem item) { return Value(item) > 3000 && Value(item) <= 3003; }

std::span<const AvataType> DescriptorElement::GetAllAvatas() { return kAvatas; }

std::string_view DescriptorElement::AvataNameOf(QZAvataType) { return {}; }

DescriptorElement::QZAvataType DescriptorElement::GetRandomAvata() {
  if (kAvatas.empty()) return AvataType::Avata1;
  // The table size is passed as the upper end, so the index stays inside the table only while
  // GetRange excludes that end.
  return kAvatas[static_cast<std::size_t>(RandomGenerator::Instance().GetRange(0, static_cast<int>(kAvatas.size())))];
}

std::span<const ColorType> DescriptorElement::GetAllColors() { return kColors; }

DescriptorElement::QZColorType DescriptorElement::GetRandomColor() {
  if (kColors.empty()) return ColorType::None;
  return kColors[static_cast<std::size_t>(RandomGenerator::Instance().GetRange(0, static_cast<int>(kColors.size())))];
}
