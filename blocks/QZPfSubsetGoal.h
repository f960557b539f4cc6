// The goal display of the next part: a row of pooled pieces, one per goal
// level, whose labels read "have/need" in green once the board holds
// enough, else red. The build task sets each new goal and refreshes the row
// after every change on the board; counts come from the status archive's
// record of the board.
#pragma once

#include <optional>

#include "blocks/QZPfBlockPiece.h"
#include "engine/core/Component.h"
#include "foundation/ArchiveStatus.h"
#include "foundation/DescriptorElement.h"
#include "foundation/OrderedSlotMap.h"

class QZPfSubsetGoal : public tb::Component {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using PieceGoal = ArchiveStatus::PieceNeeds;

  // Replaces the row: a pooled piece per level with a count above 0, in the
  // goal's order, centred on the pivot along world x, labels refreshed.
  void SetBlockPartGoal(const PieceGoal& blockPieces, bool withEffect);
  // Returns every displayed piece to its pool and forgets the goal.
  void Cleanup();
  void RefreshSubSetGoalStatus();
  // The lowest goal level of 2 or more (the lowest that needs a merge); None
  // without one.
  QZBlockPieceType GetLowestTypeToMerge() const;
  // The goal shown; null before the first one and after Cleanup.
  const PieceGoal* GetBlockPartGoal() const { return _subSetGoal ? &*_subSetGoal : nullptr; }
  // The displayed piece of a level; null for none.
  QZPfBlockPiece* DisplayedPiece(QZBlockPieceType type) const;
  int DisplayedCount() const { return static_cast<int>(_blockPieces.size()); }

  static void Describe(tb::Fields<QZPfSubsetGoal>& f) {
    f.Add("_pivotParent", &QZPfSubsetGoal::_pivotParent).Add("_unitWidth", &QZPfSubsetGoal::_unitWidth);
  }

 private:
  void _LayoutBlockPiece();

  tb::Handle<tb::Transform> _pivotParent;
  float _unitWidth = 1.0f;
  std::optional<PieceGoal> _subSetGoal;
  OrderedSlotMap<QZBlockPieceType, tb::Handle<QZPfBlockPiece>> _blockPieces;
};
