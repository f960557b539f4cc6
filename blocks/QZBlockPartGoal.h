// The figure's piece goal table: one beside the figure builder on every
// figure template, one entry per stage of the build. The builder asks it for
// the next step's goal (piece level -> count), which the build task shows
// and collects from the merge board.
#pragma once

#include <string>
#include <vector>

#include "foundation/ArchiveStatus.h"
#include "foundation/Define.h"
#include "foundation/DescriptorElement.h"
#include "foundation/GameComponentBase.h"

class QZBlockPartGoal : public GameComponentBase {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using PieceGoal = ArchiveStatus::PieceNeeds;

  // PieceType is a level offset above the player's base piece level.
  struct QZBlockPieceInfoItem {
    QZBlockPieceType PieceType = QZBlockPieceType::None;
    int PieceCount = 0;
    // A table that asks for more than the board can ever give would stall
    // the level: it does not load.
    static void Describe(tb::Fields<QZBlockPieceInfoItem>& f) {
      f.Add("PieceType", &QZBlockPieceInfoItem::PieceType, [](QZBlockPieceType type) {
         const int offset = static_cast<int>(type);
         return offset >= 1 && offset <= static_cast<int>(QZBlockPieceType::LevelLast)
                    ? std::string()
                    : "a piece level offset of " + std::to_string(offset) + ", where 1 to 12 can be built";
       }).Add("PieceCount", &QZBlockPieceInfoItem::PieceCount, [](int count) {
        return count >= 1 && count <= Define::SlotCountForMergingBlockPiece
                   ? std::string()
                   : "a count of " + std::to_string(count) + " pieces, where the board holds 1 to " +
                         std::to_string(Define::SlotCountForMergingBlockPiece);
      });
    }
  };
  struct QZBlockPieceInfo {
    std::vector<QZBlockPieceInfoItem> PieceItems;
    static void Describe(tb::Fields<QZBlockPieceInfo>& f) { f.Add("PieceItems", &QZBlockPieceInfo::PieceItems); }
  };

  // Entry floor((n - 1) x opened / (total - 1)) of n (entry 0 for a total
  // below 2), each item at base level + offset, capped at level 12 (a later
  // item on the same level replaces the count). The fallback goal for a
  // missing or empty table or entry.
  PieceGoal GetNextBlockPartGoal(int openedBlockPartCount, int totalBlockPartCount) const;
  // {base level + 1: 1}: one piece of the level the player buys, so it can always be met.
  static PieceGoal FallbackGoal();
  // The entry GetNextBlockPartGoal reads; -1 when it falls back.
  int GoalIndexOf(int openedBlockPartCount, int totalBlockPartCount) const;
  // The goal of `entry` over `baseLevel`, capped at level 12.
  static PieceGoal GoalOf(const QZBlockPieceInfo& entry, int baseLevel);

  const std::vector<QZBlockPieceInfo>& Entries() const { return _blockPieceGoal; }

  static void Describe(tb::Fields<QZBlockPartGoal>& f) { f.Add("_blockPieceGoal", &QZBlockPartGoal::_blockPieceGoal); }

 private:
  std::vector<QZBlockPieceInfo> _blockPieceGoal;
};
