// Block pieces, the goal table and the goal display.
#include "blocks/QZBlockPartGoal.h"
#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfSubsetGoal.h"
#include "engine/render/Label3D.h"
#include "managers/ObjectPoolManager.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using Type = DescriptorElement::QZBlockPieceType;

// Builds the goal table's JSON: one outer element for each entry, holding its pairs of piece type
// and count. An empty inner list still makes an entry, with an empty item array, which differs
// from a table with no entries.
tb::Json Goals(const std::vector<std::vector<std::pair<int, int>>>& entries) {
  tb::Json out = tb::Json::array();
  for (const auto& entry : entries) {
    tb::Json items = tb::Json::array();
    for (const auto& [type, count] : entry) items.push_back({{"PieceType", type}, {"PieceCount", count}});
    out.push_back({{"PieceItems", items}});
  }
  return out;
}

class GoalTest : public BlocksTest {
 protected:
  // Spawns a new figure for each call, so cases do not share a table. One step is enough, because
  // the lookups take the opened and total step counts as arguments.
  QZBlockPartGoal* Table(const tb::Json& goals) {
    FigureSpec spec = LinearFigure(1);
    spec.goals = goals;
    return SpawnFigure(spec)->PartGoal();
  }
};

// The expected index is opened times entries divided by total, rounded down and kept between 0 and
// the last entry. With 4 entries and 12 of 25 opened, 48 / 25 gives 1; 30 of 10 with 5 entries
// gives 15, cut to 4. A total of 0 gives 0 and must not divide.
TEST_F(GoalTest, EntryIndexTable) {
  struct Case {
    int entries, opened, total, index;
  };
  const Case cases[] = {{4, 12, 25, 1}, {4, 24, 25, 3}, {4, 0, 25, 0},  {4, 0, 1, 0},  {4, 5, 0, 0},
                        {1, 7, 10, 0},  {5, 9, 10, 4},  {5, 30, 10, 4}, {3, -4, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries << " entries, " << c.opened << " of " << c.total);
    // The entries are identical copies, since just their number affects the index.
    QZBlockPartGoal* table = Table(Goals(std::vector<std::vector<std::pair<int, int>>>(c.entries, {{1, 1}})));
    EXPECT_EQ(table->GoalIndexOf(c.opened, c.total), c.index);
  }
}

TEST_F(GoalTest, ItemsSitAboveTheBaseLevelCappedAtTwelve) {
  QZBlockPartGoal* table = Table(Goals({{{1, 1}}, {{1, 2}, {3, 1}}, {{2, 1}}, {{4, 3}, {5, 2}}}));
  // An item's type counts up from the base level: with base 2, types 1 and 3 become Level3 and
  // Level5, while their counts stay as written.
  Status().BlockPieceBaseLevel = 2;
  // 4 entries, 25 steps, 12 opened: entry 1.
  auto goal = table->GetNextBlockPartGoal(12, 25);
  ASSERT_EQ(goal.size(), 2u);
  auto it = goal.begin();
  EXPECT_EQ(it->first, Type::Level3);
  EXPECT_EQ(it->second, 2);
  ++it;
  EXPECT_EQ(it->first, Type::Level5);
  EXPECT_EQ(it->second, 1);
  Status().BlockPieceBaseLevel = 8;
  goal = table->GetNextBlockPartGoal(24, 25);  // the last entry: both items land on 12, the second count stays
  ASSERT_EQ(goal.size(), 1u);
  // Types 4 and 5 on base 8 give 12 and 13, the latter capped to 12. The later count replaces the
  // earlier one, so the result is 2 and not 3 + 2 = 5.
  EXPECT_EQ(goal.Get(Type::Level12), 2);
}

TEST_F(GoalTest, MissingOrEmptyGoalsAskForOneBoughtPiece) {
  // With base 3 the fallback is one piece a level above it, Level4, the same as an item of type 1
  // and count 1.
  Status().BlockPieceBaseLevel = 3;
  for (const tb::Json& goals : {tb::Json::array(), Goals({{}})}) {
    const auto goal = Table(goals)->GetNextBlockPartGoal(0, 10);
    ASSERT_EQ(goal.size(), 1u);
    EXPECT_EQ(goal.Get(Type::Level4), 1);  // not Level1, which could no longer be built
  }
}

class PieceTest : public BlocksTest {
 protected:
  QZPfBlockPiece* Piece(Type type) { return Pool().PopupBlockPiece(type, nullptr); }
};

TEST_F(PieceTest, LabelCountsAndPoolReturn) {
  QZPfBlockPiece* piece = Piece(Type::Level3);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->BlockPieceType(), Type::Level3);
  // Read before the test changes the scale, so it can be compared with what the pool restores.
  const tb::Vec3 scale = piece->OriginalLocalScale();
  piece->ShowCount(true);
  piece->SetCounTotal(2);
  piece->SetCountCurrent(1, false);
  piece->SetCountColor(tb::Color::red);
  EXPECT_EQ(piece->TextCount()->text, "1/2");
  // The scale is spoiled on purpose. Since the pool hands the same object out again, anything not
  // reset on return would show up in its next use.
  piece->transform()->set_localScale(tb::Vec3(7.0f));
  Pool().ReturnBlockPiece(piece);
  EXPECT_EQ(piece->TextCount()->text, "0/0");
  EXPECT_EQ(piece->TextCount()->color, tb::Color::white);
  EXPECT_FALSE(piece->transform()->Find("Count")->object()->activeSelf());
  EXPECT_EQ(piece->transform()->localScale(), scale);
  EXPECT_EQ(Piece(Type::Level3), piece);  // the same object comes back
}

TEST_F(PieceTest, CountPulsesOnlyWhenItGrows) {
  // The count goes to 3 from below, from the same value and from above; just the step from 2 to 3
  // may pulse.
  for (const auto& [before, pulses] : {std::pair{2, true}, {3, false}, {4, false}}) {
    // Pieces are not returned between cases, so a pulse still running on one cannot disturb the
    // next.
    QZPfBlockPiece* piece = Piece(Type::Level1);
    piece->SetCountCurrent(before, false);
    piece->SetCountCurrent(3, true);
    // Three frames, about 0.05 s, look at the scale while the pulse is still under way.
    Step(3);
    EXPECT_EQ(piece->transform()->localScale() != piece->OriginalLocalScale(), pulses) << before;
  }
}

TEST_F(PieceTest, MovesTakeAtLeastAHundredthOfASecond) {
  QZPfBlockPiece* piece = Piece(Type::Level1);
  piece->MoveTo(tb::Vec3(4, 0, 0), 0.0f);
  EXPECT_EQ(piece->Position(), tb::Vec3(0.0f));
  // A duration of 0 is raised to 0.01 s, so the piece does not jump within the call, but one frame
  // of 1/64 s, about 0.016 s, already covers the whole move.
  Step(1);
  EXPECT_EQ(piece->Position(), tb::Vec3(4, 0, 0));
  piece->ResetLocalTransform(true);
  // Eight frames are 0.125 s, half of the slide, so the piece must still be on its way.
  Step(8);
  EXPECT_NE(piece->LocalPosition(), tb::Vec3(0.0f));
  Step(9);  // 0.25 s in all
  EXPECT_EQ(piece->LocalPosition(), tb::Vec3(0.0f));
}

class SubsetGoalTest : public BlocksTest {
 protected:
  QZPfSubsetGoal* display = nullptr;
  // The display serves as its own pivot at height 2, with pieces one unit apart, so expected
  // positions can be read straight from the row.
  void SetUp() override {
    tb::Json json = {
        {"name", "Goal"},
        {"transform", {{"position", {0, 2, 0}}}},
        {"components", {{{"type", "QZPfSubsetGoal"}, {"_pivotParent", {{"ref", "Goal"}}}, {"_unitWidth", 1}}}}};
    display = Spawn(json)->GetComponent<QZPfSubsetGoal>();
  }
  static ArchiveStatus::PieceNeeds Need(std::initializer_list<std::pair<Type, int>> items) {
    ArchiveStatus::PieceNeeds goal;
    for (const auto& [type, count] : items) goal.Set(type, count);
    return goal;
  }
};

// Piece i of n sits at (i - (n - 1) / 2) widths from the pivot, so three pieces stand at -1, 0 and
// 1. They keep the order of the goal and are not sorted by level. Counting the Level6 with count 0
// would shift the row to start at -1.5.
TEST_F(SubsetGoalTest, RowIsCentredOnThePivot) {
  display->SetBlockPartGoal(Need({{Type::Level3, 1}, {Type::Level1, 2}, {Type::Level5, 1}, {Type::Level6, 0}}), false);
  ASSERT_EQ(display->DisplayedCount(), 3);  // no piece for a count of 0
  EXPECT_EQ(display->DisplayedPiece(Type::Level3)->Position(), tb::Vec3(-1, 2, 0));
  EXPECT_EQ(display->DisplayedPiece(Type::Level1)->Position(), tb::Vec3(0, 2, 0));
  EXPECT_EQ(display->DisplayedPiece(Type::Level5)->Position(), tb::Vec3(1, 2, 0));
  EXPECT_EQ(display->GetLowestTypeToMerge(), Type::Level3);
  display->Cleanup();
  EXPECT_EQ(display->GetBlockPartGoal(), nullptr);
  // Cleanup gives the pieces back to the pool, where the Level3 one is idle again.
  EXPECT_EQ(Pool().IdleCount(ResourceLoader::PrefabKind::QZPfBlockPiece3), 1);
}

TEST_F(SubsetGoalTest, LabelsTurnGreenOnceTheBoardHoldsEnough) {
  display->SetBlockPartGoal(Need({{Type::Level2, 2}, {Type::Level3, 2}}), false);
  // The labels compare the goal with the saved status, so the pieces are entered there and no
  // board is spawned.
  Status().SetBlockPieceAt(0, Type::Level2);
  Status().SetBlockPieceAt(1, Type::Level2);
  Status().SetBlockPieceAt(2, Type::Level2);
  Status().SetBlockPieceAt(3, Type::Level3);
  display->RefreshSubSetGoalStatus();
  QZPfBlockPiece* two = display->DisplayedPiece(Type::Level2);
  QZPfBlockPiece* three = display->DisplayedPiece(Type::Level3);
  // The held count is not capped at the goal: three held for two needed reads 3/2.
  EXPECT_EQ(two->TextCount()->text, "3/2");
  EXPECT_EQ(two->TextCount()->color, tb::Color::green);
  EXPECT_EQ(three->TextCount()->text, "1/2");
  EXPECT_EQ(three->TextCount()->color, tb::Color::red);
}

TEST_F(SubsetGoalTest, LowestTypeToMergeSkipsLevelOne) {
  display->SetBlockPartGoal(Need({{Type::Level1, 2}}), false);
  // Level1 cannot come from a merge, so a goal of nothing else has no type to merge.
  EXPECT_EQ(display->GetLowestTypeToMerge(), Type::None);
  // A new goal replaces the shown one. Level7 is listed first, so the answer must come from
  // comparing levels and not from the order.
  display->SetBlockPartGoal(Need({{Type::Level7, 1}, {Type::Level4, 1}}), false);
  EXPECT_EQ(display->GetLowestTypeToMerge(), Type::Level4);
}

}  // namespace
}  // namespace blockstest
