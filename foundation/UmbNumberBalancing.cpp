/*
 * Computes the prices, incomes and bonuses of the economy from a few simple formulas and one
 * threshold table. The level, income level and booster time come through IGameReads and the test
 * settings from GameState at the moment of the call, so the same arguments can give another result
 * later. Upgrade and piece prices are multiplied by the price factor first and cut to whole
 * numbers last, while incomes and multipliers keep their fractions. The intermediate bonus builds
 * on the piece price, so a change to that price moves the bonus too.
 */
#include "foundation/UmbNumberBalancing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "engine/math/Mathf.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/IGameReads.h"
#include "foundation/QZABTestGameConfig.h"

namespace {

using BlockType = DescriptorElement::QZBlockType;

float Whole(float value) { return static_cast<float>(tb::TruncToInt(value)); }

float LevelIndex() { return static_cast<float>(IGameReads::Get().GetCurrentVirtualLevelIndex()); }

// Whole seconds counted for showroom income, in [0, 600]: a clock set back (or NaN) earns nothing.
int CountedSeconds(double totalSeconds) {
  // The cap comes before the cast, so a huge time cannot overflow int.
  const double seconds = totalSeconds > 0.0 ? std::min(totalSeconds, 600.0) : 0.0;
  return static_cast<int>(seconds);
}

// Installed-part counts that pay an intermediate bonus, per figure: the column
// used while ABTestInterstitialPeriod30 is set, and the other one.
constexpr std::array<std::int32_t, 6> kShark{7, 13, 19, 24, 29, 34};
constexpr std::array<std::int32_t, 6> kSinger{7, 14, 21, 28, 35, 41};
constexpr std::array<std::int32_t, 4> kCatAndDog{5, 9, 12, 14};
constexpr std::array<std::int32_t, 4> kBee{5, 9, 13, 17};
constexpr std::array<std::int32_t, 1> kBear30{4};
constexpr std::array<std::int32_t, 2> kBear{4, 6};
constexpr std::array<std::int32_t, 4> kDog{5, 10, 14, 18};
constexpr std::array<std::int32_t, 6> kSoldier{6, 12, 17, 21, 25, 29};
constexpr std::array<std::int32_t, 2> kKangaroo30{5, 10};
constexpr std::array<std::int32_t, 3> kKangaroo{5, 8, 10};
constexpr std::array<std::int32_t, 4> kCatAndMouse30{5, 10, 14, 18};
constexpr std::array<std::int32_t, 4> kCatAndMouse{5, 9, 13, 17};
constexpr std::array<std::int32_t, 3> kRacing30{5, 9, 12};
constexpr std::array<std::int32_t, 4> kRacing{5, 8, 11, 13};
constexpr std::array<std::int32_t, 6> kMoneyPrinter{6, 12, 17, 21, 25, 29};
constexpr std::array<std::int32_t, 3> kGunShooting{5, 9, 12};

// The spans view the constant arrays above, which have static storage, so a row neither owns nor
// copies its counts.
struct BonusThresholds {
  BlockType type;
  std::span<const std::int32_t> period30;
  std::span<const std::int32_t> other;
};

constexpr std::array<BonusThresholds, 12> kBonusThresholds{{
    {BlockType::Shark, kShark, kShark},
    {BlockType::Singer, kSinger, kSinger},
    {BlockType::CatAndDog, kCatAndDog, kCatAndDog},
    {BlockType::Bee, kBee, kBee},
    {BlockType::Bear, kBear30, kBear},
    {BlockType::Dog, kDog, kDog},
    {BlockType::Soldier, kSoldier, kSoldier},
    {BlockType::Kangaroo, kKangaroo30, kKangaroo},
    {BlockType::CatAndMouse, kCatAndMouse30, kCatAndMouse},
    {BlockType::Racing, kRacing30, kRacing},
    {BlockType::MoneyPrinter, kMoneyPrinter, kMoneyPrinter},
    {BlockType::GunShooting, kGunShooting, kGunShooting},
}};

// A type without a row gets an empty span, which the bonus code treats as no threshold reached.
std::span<const std::int32_t> ThresholdsOf(BlockType type) {
  for (const BonusThresholds& t : kBonusThresholds) {
    if (t.type == type) return GameState::ABTestInterstitialPeriod30 ? t.period30 : t.other;
  }
  return {};
}

}  // namespace

float UmbNumberBalancing::_CalculatePriceBySeries(float basePrice, float diff, float diff_increase, int n) {
  // With base 1, diff 2 and increase 4, n = 1 to 4 gives 1, 3, 9, 19: the steps 2, 6, 10 grow by
  // 4.
  const float fn = static_cast<float>(n);
  const float steps = static_cast<float>(n - 1);
  return fn * diff_increase * steps * 0.5f + (steps * diff + basePrice - steps * diff_increase);
}

float UmbNumberBalancing::GetIncomeLevelMultiplier(int level) { return 1.0f + 0.2f * static_cast<float>(level - 1); }

float UmbNumberBalancing::GetAcutalGainMoney() {
  return 1.0f + 0.2f * static_cast<float>(IGameReads::Get().UpgradeLevelIncome() - 1);
}

float UmbNumberBalancing::CostOfUpgradeIncome(int level) {
  if (level < 2) return 0.0f;
  // Level 2 costs 15 and level 3 costs 20 before the factor.
  const float price = 10.0f + 5.0f * static_cast<float>(level - 1);
  return Whole(price * GameState::ABTestCostForBlockPieceAndIncomeLevel);
}

float UmbNumberBalancing::CostOfAddBlockPiece(int openedBlockPartCount, int totalBlockCount) {
  if (openedBlockPartCount < 0) return 0.0f;
  float t = 0.0f;
  // t runs from 0 with nothing opened to 1 when one piece is left; a total below 2 would make the
  // divisor zero or negative, so t stays 0.
  if (totalBlockCount >= 2) {
    t = std::clamp(static_cast<float>(openedBlockPartCount) / static_cast<float>(totalBlockCount - 1), 0.0f, 1.0f);
  }
  const float level = LevelIndex();
  // For L = 2 and 5 of 11 opened, t is 0.5, base is 17 and the price is 27 at factor 1. The base
  // is cut before the level part joins it.
  const float base = Whole(5.0f + (2.0f * level + 20.0f) * t);
  return Whole((5.0f * level + base) * GameState::ABTestCostForBlockPieceAndIncomeLevel);
}

float UmbNumberBalancing::GetCurrentGlobalSpeed() {
  const float speed = GameState::TimeScaleForCurrentTap;
  if (IGameReads::Get().BoosterSpeedUpRemainedTime() > 0.0f) return speed * Define::BoosterSpeedUpMultiplier;
  return speed;
}

float UmbNumberBalancing::GetGalleryIncomeOf(int blockCount, double totalSeconds) {
  if (blockCount <= 0) return 0.0f;
  // Three figures over 100 seconds earn 1.4 x 100 = 140.
  const float factor = 1.0f + 0.2f * static_cast<float>(blockCount - 1);
  return factor * static_cast<float>(CountedSeconds(totalSeconds));
}

float UmbNumberBalancing::GetGalleryIncomeOf(DescriptorElement::QZBlockType blockType, double totalSeconds) {
  const auto order = DescriptorElement::GetAllBlockTypes();
  const auto it = std::find(order.begin(), order.end(), blockType);
  // The place in GetAllBlockTypes sets the rate, so reordering that list changes incomes; an
  // unlisted type earns as the first one does.
  const float position = it == order.end() ? 0.0f : static_cast<float>(it - order.begin());
  return static_cast<float>(CountedSeconds(totalSeconds)) * (1.0f + 0.2f * position);
}

float UmbNumberBalancing::GetRewardADCoinPackAmount(int incomeLevel) {
  return 100.0f + 20.0f * LevelIndex() + static_cast<float>(incomeLevel);
}

float UmbNumberBalancing::GetIntermediateBlockBonus(DescriptorElement::QZBlockType type, int openedCount,
                                                    int totalCount, std::vector<std::int32_t>& bonusCountList,
                                                    int& currentBonusCountIndex) {
  // Set before the early return, so the caller sees -1 on a miss.
  currentBonusCountIndex = -1;
  const auto thresholds = ThresholdsOf(type);
  // The match is exact: Bee at 9 gives index 1, while 10 finds nothing although 9 has been passed.
  const auto it = std::find(thresholds.begin(), thresholds.end(), openedCount);
  if (it == thresholds.end()) return 0.0f;
  // Appends without clearing, so the index fits the caller's list only if that list came in empty.
  bonusCountList.insert(bonusCountList.end(), thresholds.begin(), thresholds.end());
  currentBonusCountIndex = static_cast<int>(it - thresholds.begin());
  return CostOfAddBlockPiece(openedCount, totalCount) * 3.0f;
}

float UmbNumberBalancing::PriceOf(DescriptorElement::QZMapType map) {
  const float price = map == DescriptorElement::QZMapType::Map1 ? 0.0f : 1.0f;
  const QZABTestGameConfig* config = QZABTestGameConfig::Instance();
  return Whole(config ? config->GetAdjustedPrice(price) : price);
}

int UmbNumberBalancing::WheelCountForNextBlock(DescriptorElement::QZBlockType, int createdPieceCount) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Compares against the limit less 8, because adding first could overflow a signed int.
  return createdPieceCount > kMax - 8 ? kMax : createdPieceCount + 8;
}

float UmbNumberBalancing::GetGainMoneyOf(DescriptorElement::QZMapType mapType, int partCount) {
  if (mapType != DescriptorElement::QZMapType::Map1) return 0.0f;
  return _CalculatePriceBySeries(1.0f, 2.0f, 4.0f, partCount);
}
