#include "level/BoardPlan.h"

#include <algorithm>

namespace {

// Pieces of the board left over once the goal's levels from the top down to
// the first unmet one have taken theirs; that level is the target.
struct Split {
  int target = 0;  // 0 when the goal is covered
  std::vector<BoardPlan::Piece> below, above;
};

Split SplitBoard(const BoardPlan::Goal& goal, const std::vector<BoardPlan::Piece>& pieces) {
  Split s;
  std::map<int, int> held, serving;
  for (const BoardPlan::Piece& p : pieces) ++held[p.level];
  for (auto it = goal.rbegin(); it != goal.rend(); ++it) {
    if (it->second <= 0) continue;
    if (held[it->first] < it->second) {
      s.target = it->first;
      serving[it->first] = held[it->first];
      break;
    }
    serving[it->first] = it->second;
  }
  if (s.target == 0) return s;
  for (const BoardPlan::Piece& p : pieces) {
    if (p.level >= s.target && serving[p.level] > 0) {
      --serving[p.level];
      continue;
    }
    (p.level < s.target ? s.below : s.above).push_back(p);
  }
  return s;
}

}  // namespace

BoardPlan::Goal BoardPlan::From(const ArchiveStatus::PieceNeeds& needs) {
  Goal goal;
  for (const auto& [level, count] : needs)
    if (count > 0) goal[static_cast<int>(level)] = count;
  return goal;
}

BoardPlan::Move BoardPlan::Next(const Goal& goal, const std::vector<Piece>& pieces, int purchaseLevel, int places) {
  const Split s = SplitBoard(goal, pieces);
  if (s.target == 0) return {Kind::Covered};
  // A lone piece below the purchase level has no partner to come: it only takes room.
  for (const Piece& p : s.below) {
    if (p.level >= purchaseLevel || goal.count(p.level)) continue;
    const bool paired =
        std::count_if(s.below.begin(), s.below.end(), [&](const Piece& o) { return o.level == p.level; }) > 1;
    if (!paired) return {Kind::Trash, p.position};
  }
  // The highest equal pair below the target merges.
  const Piece* from = nullptr;
  const Piece* to = nullptr;
  for (std::size_t i = 0; i < s.below.size(); ++i)
    for (std::size_t j = i + 1; j < s.below.size(); ++j)
      if (s.below[i].level == s.below[j].level && s.below[i].level < kMaxLevel &&
          (!from || s.below[i].level > from->level)) {
        from = &s.below[j];
        to = &s.below[i];
      }
  if (from) return {Kind::Merge, from->position, to->position};
  if (s.target < purchaseLevel) return {Kind::Blocked};
  if (static_cast<int>(pieces.size()) < places) return {Kind::Buy};
  if (!s.above.empty()) {
    const auto lowest = std::min_element(s.above.begin(), s.above.end(),
                                         [](const Piece& a, const Piece& b) { return a.level < b.level; });
    return {Kind::Trash, lowest->position};
  }
  return {Kind::Full};
}

int BoardPlan::PlacesNeeded(const Goal& goal, int purchaseLevel) {
  int done = 0, most = 0;
  for (auto it = goal.rbegin(); it != goal.rend(); ++it) {
    if (it->second <= 0) continue;
    if (it->first < purchaseLevel) return -1;
    // One piece of each level from the purchase level up, and the one just bought.
    for (int n = 0; n < it->second; ++n, ++done) most = std::max(most, done + it->first - purchaseLevel + 1);
  }
  return most;
}

int BoardPlan::PiecesToBuy(const Goal& goal, int purchaseLevel) {
  int pieces = 0;
  for (const auto& [level, count] : goal)
    if (count > 0 && level >= purchaseLevel) pieces += count << (level - purchaseLevel);
  return pieces;
}

std::string BoardPlan::Describe(const Goal& goal) {
  std::string text = "{";
  for (auto it = goal.rbegin(); it != goal.rend(); ++it) {
    if (text.size() > 1) text += ", ";
    text += std::to_string(it->first) + ": " + std::to_string(it->second);
  }
  return text + "}";
}
