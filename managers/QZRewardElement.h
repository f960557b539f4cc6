// The reward vocabulary of rewarded videos: what a video grants, its sub
// type and the kind of window that offered it. The ad facade hands the
// reward of a request back in its completion callback.
#pragma once

#include <cstdint>
#include <string_view>

class QZRewardElement {
 public:
  enum class QZRewardMainType : std::int32_t {
    None = -1,
    UpgradeIncomeLevel = 10101,
    AddBlockPiece = 10201,
    BoosterAutoClick = 10301,
    BoosterSpeedUp = 10302,
    CoinPack = 10401,
    ThreeGemInResult = 10501,
    ThreeGemInShop = 10502,
  };
  enum class QZRewardSubType : std::int32_t { None = -1 };
  enum class QZRewardWindowType : std::int32_t {
    None = 0,
    PopupSmallWindow = 1,
    PopupBigWindow = 2,
    SellWeightWindow = 3
  };

  // The display name of a reward ("x3 Gem"); the sub type is not consulted,
  // and a value outside the list gives "".
  static std::string_view NameOfRewardType(QZRewardMainType mainType, QZRewardSubType subType);
};

// The enumerator's own name ("ThreeGemInResult"), the placement label of a
// rewarded-video request; "" for a value outside the list.
std::string_view to_string(QZRewardElement::QZRewardMainType mainType);
