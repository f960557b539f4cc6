// How a player fills the merge board towards the goal of the next part: the
// goal's highest unmet level is built first (it needs the most room), from
// pieces bought at the purchase level, merging equal pieces on the way up;
// pieces that can never serve are thrown away. Pure logic over levels and
// board positions, for the automatic player and the content check.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/ArchiveStatus.h"

class BoardPlan {
 public:
  using Goal = std::map<int, int>;  // piece level -> count
  struct Piece {
    int position = -1;
    int level = 0;
  };
  enum class Kind {
    Covered,  // the board holds the whole goal: the game collects it
    Merge,    // drag `from` onto `to`
    Buy,      // buy a piece at the purchase level
    Trash,    // drag `from` to the trash can
    Full,     // no room and nothing to throw away
    Blocked,  // the goal asks for a level below the purchase level that the board cannot give
  };
  struct Move {
    Kind kind = Kind::Covered;
    int from = -1;
    int to = -1;
  };
  static constexpr int kMaxLevel = 12;

  // A goal as the game keeps it; counts of 0 or less are left out.
  static Goal From(const ArchiveStatus::PieceNeeds& needs);

  // The next move for the board `pieces` with `places` places in all.
  static Move Next(const Goal& goal, const std::vector<Piece>& pieces, int purchaseLevel, int places);
  // Places the goal needs at its fullest when built highest level first from
  // an empty board; -1 when it asks for a level below the purchase level.
  static int PlacesNeeded(const Goal& goal, int purchaseLevel);
  // Pieces to buy for the goal from an empty board.
  static int PiecesToBuy(const Goal& goal, int purchaseLevel);
  // "{3: 1, 2: 1}", highest level first.
  static std::string Describe(const Goal& goal);
};
