/*
 * Checks ArchiveStatus, the saved state of play: the board of pieces, the records per level, the
 * data of the figure being built and the level change that resets it. Most tests work on an object
 * in memory; those about the file layout save it or feed it a hand-made image. The order of the
 * board's table matters throughout, because the search for pieces takes them in that order and a
 * reload has to preserve it.
 */
#include <gtest/gtest.h>

#include "foundation/ArchiveStatus.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;
using PieceType = DescriptorElement::QZBlockPieceType;
using Positions = std::optional<std::vector<std::int32_t>>;

// Builds the map from piece type to required count that FindBlockPiecePositions takes by pointer.
ArchiveStatus::PieceNeeds Needs(std::initializer_list<std::pair<PieceType, int>> needs) {
  ArchiveStatus::PieceNeeds map;
  for (auto [type, count] : needs) map.Set(type, count);
  return map;
}

// Positions in the order the board's table yields them, which can differ from both numeric order
// and the order of insertion.
std::vector<std::int32_t> BoardOrder(const ArchiveStatus& status) {
  std::vector<std::int32_t> order;
  for (const auto& [position, type] : status.GetAllRetainedBlockPiece()) order.push_back(position);
  return order;
}

// The search returns the positions that meet all needs together, or nullopt if one cannot be met.
// It only reports them: the pieces stay on the board, and removing them is left to the caller.
TEST(ArchiveStatusTest, FindBlockPiecePositions) {
  struct Case {
    const char* what;
    // A vector keeps the pieces in the order they are placed. In "two levels" that order is 5, 1,
    // 3: position 5 meets the Level2 need, 1 the Level4 need, and 3 is no longer wanted. The
    // result is {5, 1}, following the board and not the list of needs.
    std::vector<std::pair<int, PieceType>> board;
    ArchiveStatus::PieceNeeds needs;
    Positions expected;
  };
  const Case cases[] = {
      {"not enough", {{0, PieceType::Level3}, {1, PieceType::Level2}}, Needs({{PieceType::Level3, 2}}), std::nullopt},
      {"enough",
       {{0, PieceType::Level3}, {1, PieceType::Level2}, {2, PieceType::Level3}},
       Needs({{PieceType::Level3, 2}}),
       std::vector<std::int32_t>{0, 2}},
      {"greedy in board order",
       {{0, PieceType::Level1}, {1, PieceType::Level1}, {2, PieceType::Level1}},
       Needs({{PieceType::Level1, 2}}),
       std::vector<std::int32_t>{0, 1}},
      {"two levels",
       {{5, PieceType::Level2}, {1, PieceType::Level4}, {3, PieceType::Level2}},
       Needs({{PieceType::Level4, 1}, {PieceType::Level2, 1}}),
       std::vector<std::int32_t>{5, 1}},
      {"zero need is never met", {{0, PieceType::Level1}}, Needs({{PieceType::Level1, 0}}), std::nullopt},
      {"no needs", {{0, PieceType::Level1}}, Needs({}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArchiveStatus status;
    for (auto [position, type] : c.board) status.SetBlockPieceAt(position, type);
    EXPECT_EQ(status.FindBlockPiecePositions(&c.needs), c.expected);
    EXPECT_EQ(status.GetAllRetainedBlockPieceCount(), static_cast<int>(c.board.size())) << "the board is unchanged";
  }
  ArchiveStatus status;
  // A null map of needs is accepted and counts as no match.
  EXPECT_EQ(status.FindBlockPiecePositions(nullptr), std::nullopt);
}

TEST(ArchiveStatusTest, FreedBoardSlotIsReusedAndTheOrderSurvivesAReload) {
  ArchiveEnvironment env;
  ArchiveStatus status;
  for (int position : {0, 1, 2}) status.SetBlockPieceAt(position, PieceType::Level1);
  // Removing the piece at position 0 frees the first slot of the table. The next new piece, at
  // position 3, moves into that slot, so the order becomes 3, 1, 2 and the search picks 3 before
  // 1.
  EXPECT_TRUE(status.RemoveBlockPieceFrom(0));
  status.SetBlockPieceAt(3, PieceType::Level1);
  EXPECT_EQ(BoardOrder(status), (std::vector<std::int32_t>{3, 1, 2}));
  auto needs = Needs({{PieceType::Level1, 2}});
  EXPECT_EQ(status.FindBlockPiecePositions(&needs), (std::vector<std::int32_t>{3, 1}));

  // The save writes entries in table order. If it sorted them, the search would pick other pieces
  // after a reload than before it.
  ASSERT_TRUE(status.Save(env.PathOf("qeldata3")));
  ArchiveStatus back;
  ASSERT_TRUE(back.Load(env.PathOf("qeldata3")));
  EXPECT_EQ(BoardOrder(back), (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_EQ(back.FindBlockPiecePositions(&needs), (std::vector<std::int32_t>{3, 1}));
  // A table read from a file has no free slots: a new piece goes to the end.
  back.SetBlockPieceAt(7, PieceType::Level2);
  EXPECT_EQ(BoardOrder(back), (std::vector<std::int32_t>{3, 1, 2, 7}));
}

TEST(ArchiveStatusTest, BoardSpaceAndRemoval) {
  ArchiveStatus status;
  // The board takes four pieces: with three there is still room, and the fourth fills it.
  for (int position : {0, 1, 2}) status.SetBlockPieceAt(position, PieceType::Level2);
  EXPECT_TRUE(status.HasSpaceToAddBlockPiece());
  status.SetBlockPieceAt(3, PieceType::Level5);
  EXPECT_FALSE(status.HasSpaceToAddBlockPiece());
  EXPECT_EQ(status.GetRetainedBlockPieceCount(PieceType::Level2), 3);
  // Setting an occupied position replaces its piece in place. The Level2 count drops from 3 to 2,
  // and no fifth entry appears.
  status.SetBlockPieceAt(1, PieceType::Level3);
  EXPECT_EQ(status.GetRetainedBlockPieceCount(PieceType::Level2), 2);
  EXPECT_EQ(BoardOrder(status), (std::vector<std::int32_t>{0, 1, 2, 3})) << "a replaced piece keeps its place";

  ArchiveStatus empty;
  // None is not stored as a piece, so there is nothing to remove at that position afterwards.
  empty.SetBlockPieceAt(2, PieceType::None);
  EXPECT_EQ(empty.GetAllRetainedBlockPieceCount(), 0);
  EXPECT_FALSE(empty.RemoveBlockPieceFrom(2));
}

TEST(ArchiveStatusTest, EntriesThatAreNotPiecesLoadButDoNotFillTheBoard) {
  ArchiveEnvironment env;
  Image i;
  i.I32(0x32DE32F3).I32(1).I32(0).I32(0).I32(0).U8(0).I32(0);
  // Five entries of position and type: (0, 99), (1, 0), (-4, 2), (2, 2) and (3, -7). Only (2, 2)
  // counts as a piece. The others have a type that is no piece, or, with -4, a position that is
  // not on the board.
  i.I32(5).I32(0).I32(99).I32(1).I32(0).I32(-4).I32(2).I32(2).I32(2).I32(3).I32(-7);
  i.U8(0).UtcTime(kStartTicks).UtcTime(kStartTicks).I32(0).I32(250).I32(0);
  ArchiveStatus status;
  ASSERT_TRUE(LoadFromBytes(status, env.PathOf("qeldata3"), i.bytes()));
  EXPECT_EQ(status.GetAllRetainedBlockPiece().size(), 5u) << "the load keeps what the file holds";
  EXPECT_EQ(status.GetAllRetainedBlockPieceCount(), 1);
  EXPECT_TRUE(status.HasSpaceToAddBlockPiece());
  EXPECT_EQ(status.GetRetainedBlockPieceCount(PieceType::Level2), 1);
  auto needs = Needs({{PieceType::Level2, 1}});
  EXPECT_EQ(status.FindBlockPiecePositions(&needs), (std::vector<std::int32_t>{2}));
  // The field keeps the 250 from the file, while UsableBlockPieceBaseLevel limits what play works
  // with to 0 through 8. So 250 gives 8 and -3 gives 0.
  EXPECT_EQ(status.BlockPieceBaseLevel, 250);
  EXPECT_EQ(status.UsableBlockPieceBaseLevel(), 8);
  status.BlockPieceBaseLevel = -3;
  EXPECT_EQ(status.UsableBlockPieceBaseLevel(), 0);
}

TEST(ArchiveStatusTest, RecordsAndPerFigureData) {
  ArchiveStatus status;
  EXPECT_EQ(status.AddLevelFailCount(7), 1);
  EXPECT_EQ(status.AddLevelFailCount(7), 2);
  EXPECT_EQ(status.GetLevelFailCount(7), 2);
  EXPECT_EQ(status.GetLevelFailCount(8), 0);
  // The separator keeps pairs apart: without it, 12 with 0 and 1 with 20 would both become "120".
  EXPECT_EQ(ArchiveStatus::_KeyOfLevelGemBonus(12, 0), "12-0");
  status.AddLevelGemBonus(12, 0);
  EXPECT_TRUE(status.IsLevelGemBonusExist(12, 0));
  EXPECT_FALSE(status.IsLevelGemBonusExist(1, 20));

  status.OpenedBlockPartCount = 3;
  status.WheelRotationCount = 2;
  status.IsNextPartReady = true;
  status.NumberOfBlockPieceCreated = 6;
  status.BlockPartCreated = true;
  status.SetBlockPieceAt(0, PieceType::Level1);
  // Clears what belongs to the current figure: opened parts, wheel rotations, created pieces and
  // the ready flag. BlockPartCreated and the pieces on the board outlast the level.
  status.InitializeLevelSpecificData();
  EXPECT_EQ(status.OpenedBlockPartCount + status.WheelRotationCount + status.NumberOfBlockPieceCreated, 0);
  EXPECT_FALSE(status.IsNextPartReady);
  EXPECT_TRUE(status.BlockPartCreated);
  EXPECT_EQ(status.GetAllRetainedBlockPieceCount(), 1);
}

// The level change at a clear, and its repair at a start that finds the
// figure's fields of another level: raises for odd cleared indices only, up to 8.
TEST(ArchiveStatusTest, LevelChangesAndTheFigureOwner) {
  using Match = ArchiveStatus::FigureMatch;
  struct Case {
    // Levels count from 1 and cleared indices from 0, so going from level L to level M clears
    // indices L - 1 to M - 2. From 2 to 5 these are 1, 2 and 3; the odd ones, 1 and 3, raise the
    // base from 0 to 2.
    int base, figureLevel, figureTemplate;  // before
    int level, templ;                       // the level started
    Match match;
    int baseAfter;
    // Whether the opened parts survive: they do when the figure is the same or had no known owner,
    // and are reset otherwise.
    bool partsKept;
  };
  const Case cases[] = {
      {0, 2, 2, 2, 2, Match::Same, 0, true},
      {0, 0, 0, 5, 5, Match::Claimed, 0, true},        // a file from before the owner was kept
      {0, 1, 1, 2, 2, Match::Advanced, 0, false},      // index 0 cleared: no raise
      {0, 2, 2, 3, 3, Match::Advanced, 1, false},      // index 1 cleared: a raise
      {0, 2, 2, 5, 1, Match::Advanced, 2, false},      // indices 1, 2, 3
      {7, 2, 2, 7, 7, Match::Advanced, 8, false},      // 1, 3, 5 would pass 8
      {8, 16, 4, 17, 5, Match::Advanced, 8, false},    // at the top already
      {11, 16, 4, 17, 5, Match::Advanced, 11, false},  // above it: left as it is
      {3, 4, 4, 4, 9, Match::Dropped, 3, false},       // another template at that level
      {3, 6, 6, 4, 4, Match::Dropped, 3, false},       // a later level's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("figure of level " + std::to_string(c.figureLevel) + ", start of level " + std::to_string(c.level));
    ArchiveStatus status;
    status.BlockPieceBaseLevel = c.base;
    status.FigureLevelNumber = c.figureLevel;
    status.FigureTemplateNumber = c.figureTemplate;
    status.OpenedBlockPartCount = 4;
    status.SetBlockPieceAt(1, PieceType::Level2);
    EXPECT_EQ(status.MatchFigureTo(c.level, c.templ), c.match);
    EXPECT_EQ(status.BlockPieceBaseLevel, c.baseAfter);
    EXPECT_EQ(status.OpenedBlockPartCount, c.partsKept ? 4 : 0);
    EXPECT_EQ(status.GetAllRetainedBlockPieceCount(), 1);  // the board stays with the player
    // Whatever the outcome, the figure now belongs to the level started, so a repeated call with
    // the same numbers would find a match.
    EXPECT_EQ(status.FigureLevelNumber, c.level);
    EXPECT_EQ(status.FigureTemplateNumber, c.templ);
  }

  ArchiveStatus status;
  // The odd values 1 to 15 give eight raises. 17 and 19 would make it ten, but the base stops at
  // 8.
  for (int v = 0; v < 20; ++v) status.StartNextLevel(v);
  EXPECT_EQ(status.BlockPieceBaseLevel, 8);  // reached at v = 15
  status.BlockPieceBaseLevel = 0;
  status.OpenedBlockPartCount = 5;
  // Index 0 is even: the figure's fields are reset, yet the base is not raised.
  status.StartNextLevel(0);
  EXPECT_EQ(status.BlockPieceBaseLevel, 0);
  EXPECT_EQ(status.OpenedBlockPartCount, 0);
  status.StartNextLevel(1);
  EXPECT_EQ(status.BlockPieceBaseLevel, 1);
}

// The owner fills the first two reserved fields: files without it load as unknown.
TEST(ArchiveStatusTest, TheFigureOwnerIsStoredInTheReservedFields) {
  ArchiveEnvironment env;
  ArchiveStatus status;
  const Bytes plain = SaveToBytes(status);
  status.FigureLevelNumber = 7;
  status.FigureTemplateNumber = -2;
  const Bytes stamped = SaveToBytes(status);
  // The owner takes over space that was already written, so the length of the file does not
  // change.
  ASSERT_EQ(stamped.size(), plain.size());
  Image tail;
  // The last 16 bytes are four 32-bit fields: level, template and two that stay zero.
  tail.I32(7).I32(-2).I32(0).I32(0);
  EXPECT_EQ(Bytes(stamped.end() - 16, stamped.end()), tail.bytes());
  ArchiveStatus back;
  ASSERT_TRUE(LoadFromBytes(back, env.PathOf("qeldata3"), stamped));
  EXPECT_EQ(back.FigureLevelNumber, 7);
  EXPECT_EQ(back.FigureTemplateNumber, -2);
  // A file that ends after the figure last finished loads, owner unknown.
  ASSERT_TRUE(LoadFromBytes(back, env.PathOf("qeldata3"), Cut(stamped, stamped.size() - 16)));
  // This object still held 7 and -2 from the load before, so the zeros show that a shorter file
  // resets the owner and does not leave old values standing.
  EXPECT_EQ(back.FigureLevelNumber, 0);
  EXPECT_EQ(back.FigureTemplateNumber, 0);
}

TEST(ArchiveStatusTest, DailyBonusTimesStartAtConstructionAndClear) {
  // Must come before the status, whose constructor reads the clock for both bonus times.
  ArchiveEnvironment env;
  ArchiveStatus status;
  EXPECT_EQ(status.NextDailyBonusTimeInShop.ticks(), kStartTicks);
  EXPECT_EQ(status.NextDailyBonusTimeInBoosterShop.ticks(), kStartTicks);
  env.AdvanceSeconds(100);
  // Cleanup takes the time anew, now 100 seconds later, and does not restore the one from
  // construction.
  status.Cleanup();
  EXPECT_EQ(status.NextDailyBonusTimeInShop.ticks(), env.now());
}

}  // namespace
