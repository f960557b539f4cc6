/*
 * Turns build progress into the goal of the next step: the share of parts already opened picks a
 * table entry, and the entry's offsets are added to the base level read at that moment.
 */
#include "blocks/QZBlockPartGoal.h"

#include <algorithm>
#include <cmath>

#include "blocks/BlockHub.h"
#include "engine/math/Mathf.h"

REGISTER_COMPONENT(QZBlockPartGoal);

namespace {
constexpr int kLastLevel = static_cast<int>(DescriptorElement::QZBlockPieceType::LevelLast);
}

QZBlockPartGoal::PieceGoal QZBlockPartGoal::FallbackGoal() {
  PieceGoal goal;
  goal.Set(static_cast<QZBlockPieceType>(std::min(BlockHub::BlockPieceBaseLevel() + 1, kLastLevel)), 1);
  return goal;
}

int QZBlockPartGoal::GoalIndexOf(int openedBlockPartCount, int totalBlockPartCount) const {
  const int n = static_cast<int>(_blockPieceGoal.size());
  if (n == 0) return -1;
  if (totalBlockPartCount < 2) return 0;
  // Three entries and ten parts: 4 opened gives t = 4/9 and at = 0.89, so entry 0; 5 opened gives
  // 1.11, so entry 1; entry 2 needs all of t, at 9 opened. The clamp keeps larger counts on the
  // last entry.
  const float t = tb::Clamp01(static_cast<float>(openedBlockPartCount) / static_cast<float>(totalBlockPartCount - 1));
  const float at = static_cast<float>(n - 1) * t;
  if (!std::isfinite(at) || at < 0.0f) return -1;
  return std::min(static_cast<int>(at), n - 1);
}

QZBlockPartGoal::PieceGoal QZBlockPartGoal::GoalOf(const QZBlockPieceInfo& entry, int baseLevel) {
  PieceGoal goal;
  for (const QZBlockPieceInfoItem& item : entry.PieceItems) {
    // From base level 10, offsets 2 and 3 both end at 12.
    const int level = std::min(baseLevel + static_cast<int>(item.PieceType), kLastLevel);
    goal.Set(static_cast<QZBlockPieceType>(level), item.PieceCount);
  }
  return goal;
}

QZBlockPartGoal::PieceGoal QZBlockPartGoal::GetNextBlockPartGoal(int openedBlockPartCount,
                                                                 int totalBlockPartCount) const {
  const int index = GoalIndexOf(openedBlockPartCount, totalBlockPartCount);
  if (index < 0 || _blockPieceGoal[index].PieceItems.empty()) return FallbackGoal();
  return GoalOf(_blockPieceGoal[index], BlockHub::BlockPieceBaseLevel());
}
