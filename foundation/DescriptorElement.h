// The fixed catalogue of the game's kinds: figures, piece levels, maps, shop
// items, avatars, colours, runner obstacles, with display names, the figure
// order of the showroom and inventory, and the shop's gem prices.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class DescriptorElement {
 public:
  // Stored as int32 in save files too; values read from a file may be anything.
  enum class QZBlockType : std::int32_t {
    None = 0,
    Shark = 101,
    Singer = 201,
    CatAndDog = 301,
    Bee = 501,
    Boat = 601,
    Bear = 701,
    Dog = 801,
    Soldier = 901,
    Kangaroo = 1001,
    CatAndMouse = 1101,
    Racing = 1201,
    MoneyPrinter = 1301,
    GunShooting = 1401,
  };

  // Level of a piece on the merge board; two equal pieces merge into the next.
  enum class QZBlockPieceType : std::int32_t {
    None = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Level6 = 6,
    Level7 = 7,
    Level8 = 8,
    Level9 = 9,
    Level10 = 10,
    Level11 = 11,
    Level12 = 12,
    LevelLast = 12,
  };

  enum class QZMapType : std::int32_t { None = -1, Map1 = 101 };

  enum class QZShopItem : std::int32_t {
    None = 0,
    IAPGemPack25 = 1101,
    IAPGemPack250 = 1102,
    IAPGemPack1000 = 1103,
    IAPTicketPack30 = 1201,
    IAPTicketPack10 = 1202,
    IAPTicketPack20 = 1203,
    IAPTicketPack50 = 1204,
    IAPLast = 1204,
    InGameCoinPack1 = 2001,
    InGameCoinPackFirst = 2001,
    InGameCoinPack2 = 2002,
    InGameCoinPack3 = 2003,
    InGameCoinPackLast = 2003,
    InGameVideoTicket1 = 3001,
    InGameVideoTicketFirst = 3001,
    InGameVideoTicket2 = 3002,
    InGameVideoTicket3 = 3003,
    InGameVideoTicketLast = 3003,
    BonusDaily = 20001,
  };

  enum class QZAvataType : std::int32_t { None = -1, Avata1 = 0, AvataLast = 1 };

  enum class QZColorType : std::int32_t {
    None = -1,
    Color1 = 1001,
    Color2 = 1002,
    Color3 = 1003,
    Color4 = 1004,
    Color5 = 1005
  };

  // Runner template.
  enum class QZObstacleType : std::int32_t {
    None = 0,
    Static = 101,
    Multiplier = 201,
    ShootingMethod = 301,
    Jewel = 11001,
    Money = 11002,
  };

  enum class QZItemType : std::int32_t { None = 0 };
  enum class QZMultiplierItemType : std::int32_t { None = -1 };
  enum class QZSelectorType : std::int32_t { None = -1 };

  // Highest ArchiveStatus::BlockPieceBaseLevel.
  static constexpr int MaxBlockPieceBaseLevel = 8;

  // The 12 figures in showroom and inventory order (no Boat); the same table on every call.
  static std::span<const QZBlockType> GetAllBlockTypes();
  // Empty for None and for any value outside the catalogue.
  static std::string_view BlockNameOf(QZBlockType type);

  static std::span<const QZMapType> GetAllMaps();
  static bool IsLastMap(QZMapType type);
  // None for the last map and for a map not in the list.
  static QZMapType NextMapOf(QZMapType type);
  // Every block of five levels shares one map.
  static QZMapType GetNextEnvironment(int virtualIndex);

  // True for the three coin packs; any other item gives 0, 0 and false.
  static bool GetShopPriceForCoinPack(QZShopItem shopItem, int& gem, int& gold);
  // True for the three ticket packs; any other item gives 0, 0 and false.
  static bool GetShopPriceForVideoTicket(QZShopItem shopItem, int& gem, int& videoTickets);
  static int GetRewardOfDailyBonus(QZShopItem shopItem);
  static bool IsShopItemIAP(QZShopItem item);
  static bool IsShopItemCoinPack(QZShopItem item);
  static bool IsShopItemVideoTicketPack(QZShopItem item);

  static std::span<const QZAvataType> GetAllAvatas();
  static std::string_view AvataNameOf(QZAvataType type);
  static QZAvataType GetRandomAvata();

  static std::span<const QZColorType> GetAllColors();
  static QZColorType GetRandomColor();
};
