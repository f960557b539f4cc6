// The board plan: the next move for a goal and a board, and the room and
// purchases a goal needs from an empty board.
#include <gtest/gtest.h>

#include "level/BoardPlan.h"

namespace {

using Kind = BoardPlan::Kind;

// Board pieces as levels, placed at positions 0, 1, 2, ...
std::vector<BoardPlan::Piece> Board(std::initializer_list<int> levels) {
  std::vector<BoardPlan::Piece> pieces;
  // The size is read before the push, so positions follow the list order: Board({4, 2}) holds
  // level 4 at position 0 and level 2 at position 1.
  for (int level : levels) pieces.push_back({static_cast<int>(pieces.size()), level});
  return pieces;
}

TEST(BoardPlanTest, NextMoveForGoalAndBoard) {
  struct Case {
    const char* what;
    BoardPlan::Goal goal;
    std::vector<BoardPlan::Piece> board;
    int purchase;
    Kind kind;
    // Board positions. Trash fills in from alone, Merge fills in both, and the other kinds leave
    // both at -1.
    int from, to;
  };
  // Trace of the highest-pair row: levels 1, 2, 1, 2 hold pairs at 0/2 and 1/3. The level 2 pair
  // wins, and its later piece at 3 moves onto the one at 1.
  const Case cases[] = {
      {"empty board buys", {{1, 1}}, Board({}), 1, Kind::Buy, -1, -1},
      {"a goal held is covered", {{1, 1}}, Board({1}), 1, Kind::Covered, -1, -1},
      {"an equal pair merges, the later onto the earlier", {{2, 1}}, Board({1, 1}), 1, Kind::Merge, 1, 0},
      {"the highest pair merges first", {{4, 1}}, Board({1, 2, 1, 2}), 1, Kind::Merge, 3, 1},
      {"a piece serving a higher need is kept", {{3, 1}, {2, 1}}, Board({3, 1}), 1, Kind::Buy, -1, -1},
      {"pieces of a lower need still merge up", {{3, 1}, {2, 1}}, Board({2, 2}), 1, Kind::Merge, 1, 0},
      {"a lone piece below the purchase level goes", {{2, 1}}, Board({1}), 2, Kind::Trash, 0, -1},
      {"a pair below the purchase level merges", {{3, 1}}, Board({1, 1}), 2, Kind::Merge, 1, 0},
      {"a low piece the goal names stays", {{3, 1}, {1, 1}}, Board({1}), 2, Kind::Buy, -1, -1},
      {"a full board throws its lowest spare high piece", {{3, 1}}, Board({4, 2, 1, 5}), 1, Kind::Trash, 0, -1},
      {"a full board of serving pieces is full", {{3, 5}}, Board({3, 3, 3, 3}), 1, Kind::Full, -1, -1},
      {"a need below the purchase level is blocked", {{1, 1}}, Board({}), 2, Kind::Blocked, -1, -1},
      {"level 12 pieces never merge", {{12, 3}}, Board({12, 12}), 12, Kind::Buy, -1, -1},
  };
  for (const Case& c : cases) {
    // The last argument is the board's room. With 4 places, the rows with four pieces test a full
    // board and the shorter ones still have space to buy.
    const BoardPlan::Move move = BoardPlan::Next(c.goal, c.board, c.purchase, 4);
    EXPECT_EQ(move.kind, c.kind) << c.what;
    EXPECT_EQ(move.from, c.from) << c.what;
    EXPECT_EQ(move.to, c.to) << c.what;
  }
}

TEST(BoardPlanTest, PlacesAndPurchasesOfAGoal) {
  struct Case {
    BoardPlan::Goal goal;
    int purchase, places, pieces;
  };
  // Each level doubles the purchases: {5: 1, 3: 1} bought at level 3 costs 4 + 1 = 5. Merging up
  // to level 4 from level 1 takes 4 places (3, 2, 1, 1), so a second level 4 beside a finished one
  // takes 5. A need below the purchase level gives -1 places and 0 pieces.
  const Case cases[] = {
      {{{1, 1}}, 1, 1, 1},         {{{1, 2}}, 1, 2, 2},         {{{2, 1}}, 1, 2, 2},
      {{{3, 1}, {2, 1}}, 1, 3, 6}, {{{4, 1}, {1, 1}}, 1, 4, 9}, {{{3, 2}}, 1, 4, 8},
      {{{4, 2}}, 1, 5, 16},        {{{5, 1}, {3, 1}}, 3, 3, 5}, {{{1, 1}}, 2, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardPlan::PlacesNeeded(c.goal, c.purchase), c.places) << BoardPlan::Describe(c.goal);
    EXPECT_EQ(BoardPlan::PiecesToBuy(c.goal, c.purchase), c.pieces) << BoardPlan::Describe(c.goal);
  }
  // The goal is written lowest first here, and the text still lists the highest level first.
  EXPECT_EQ(BoardPlan::Describe({{1, 2}, {3, 1}}), "{3: 1, 1: 2}");
}

// Playing the plan on a simulated board reaches every goal the room allows.
TEST(BoardPlanTest, PlayingThePlanCoversAGoalThatFits) {
  const BoardPlan::Goal goals[] = {{{4, 1}, {1, 1}}, {{3, 2}}, {{3, 1}, {2, 1}}, {{2, 2}}, {{4, 1}}};
  for (const BoardPlan::Goal& goal : goals) {
    // The spare level 5 takes one of the four places. Goals such as {4: 1, 1: 1} need all four, so
    // the plan has to throw it away to get there.
    std::vector<BoardPlan::Piece> board = Board({5});  // a spare piece from an earlier level
    int moves = 0;
    for (BoardPlan::Move m = BoardPlan::Next(goal, board, 1, 4); m.kind != Kind::Covered;
         m = BoardPlan::Next(goal, board, 1, 4)) {
      // Turns a plan that goes round in circles into a failure. The largest goal here takes 9
      // purchases and 7 merges, far below 100.
      ASSERT_LT(++moves, 100) << BoardPlan::Describe(goal);
      // Pieces are looked up by position because erasing shifts the vector's indices but not the
      // positions.
      auto at = [&](int position) {
        return std::find_if(board.begin(), board.end(),
                            [&](const BoardPlan::Piece& p) { return p.position == position; });
      };
      switch (m.kind) {
        case Kind::Buy: {
          // Takes the lowest free position. On a full board this would be 4, and the size check
          // after the switch would then fail.
          int free = 0;
          while (at(free) != board.end()) ++free;
          board.push_back({free, 1});
          break;
        }
        case Kind::Merge:
          ++at(m.to)->level;
          board.erase(at(m.from));
          break;
        case Kind::Trash:
          board.erase(at(m.from));
          break;
        default:
          // Covered ends the loop, so Full and Blocked land here: the plan gave up on a goal that
          // fits.
          FAIL() << BoardPlan::Describe(goal) << " stops with move " << static_cast<int>(m.kind);
      }
      ASSERT_LE(board.size(), 4u);
    }
  }
}

}  // namespace
