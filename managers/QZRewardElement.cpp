/*
 * Answers both name lookups from one constant table, so a reward's label and its display text sit
 * in the same row.
 */
#include "managers/QZRewardElement.h"

#include <array>

namespace {

using Main = QZRewardElement::QZRewardMainType;

struct RewardNames {
  Main type;
  std::string_view enumerator;
  std::string_view display;
};

// The count is part of the type: a ninth row needs 9 here. Display texts may repeat, as "x3 Gem"
// does, so they can't identify a reward; None has an enumerator name but an empty display text.
constexpr std::array<RewardNames, 8> kRewardNames{{
    {Main::None, "None", ""},
    {Main::UpgradeIncomeLevel, "UpgradeIncomeLevel", "Income Level"},
    {Main::AddBlockPiece, "AddBlockPiece", "Add Block"},
    {Main::BoosterAutoClick, "BoosterAutoClick", "Auto Tap"},
    {Main::BoosterSpeedUp, "BoosterSpeedUp", "X2 Speed"},
    {Main::CoinPack, "CoinPack", "Coin Pack"},
    {Main::ThreeGemInResult, "ThreeGemInResult", "x3 Gem"},
    {Main::ThreeGemInShop, "ThreeGemInShop", "x3 Gem"},
}};

const RewardNames* Find(Main type) {
  for (const RewardNames& names : kRewardNames)
    if (names.type == type) return &names;
  // Both callers turn this null into an empty view.
  return nullptr;
}

}  // namespace

std::string_view QZRewardElement::NameOfRewardType(QZRewardMainType mainType, QZRewardSubType /*subType*/) {
  const RewardNames* names = Find(mainType);
  return names ? names->display : std::string_view{};
}

std::string_view to_string(QZRewardElement::QZRewardMainType mainType) {
  const RewardNames* names = Find(mainType);
  return names ? names->enumerator : std::string_view{};
}
