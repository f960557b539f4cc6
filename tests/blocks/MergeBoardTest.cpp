// The merge board on its template: the drop rule with the status archive,
// its file, the notifications and the pools; spots, pairs and hover effects.
#include <map>

#include "blocks/QZMergeByDragAndDrop.h"
#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfMergeSpot.h"
#include "blocks/QZPfMergeSpotTrashCan.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Define.h"
#include "foundation/UmbGlobal.h"
#include "managers/ObjectPoolManager.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using Type = DescriptorElement::QZBlockPieceType;
using Board = std::map<int, int>;  // position -> level
constexpr int kMerged = 10229;
// Both are position ids in the board template. Spots 0 to 3 are open from the start; 4 is on the
// template but takes no piece until AddValidSpot opens it.
constexpr int kTrash = 100;
constexpr int kLocked = 4;

class BoardTest : public BlocksTest {
 protected:
  QZPfMergeBoard* board = nullptr;
  int merged = 0, trashed = 0;

  // The notifications only count, so a test can tell a merge or a trashing from a plain move that
  // leaves a similar board.
  void SetUp() override {
    tb::SceneObject* o = engine->Instantiate("Prefabs/Element/QZPfMergeBoard");
    ASSERT_NE(o, nullptr);
    board = o->GetComponent<QZPfMergeBoard>();
    board->OnBlockPieceMerged = [this] { ++merged; };
    board->OnBlockPieceTrashCanned = [this] { ++trashed; };
  }
  // Shows the pieces and records them, as the build task does, then saves.
  void Lay(const Board& pieces) {
    for (const auto& [id, level] : pieces) {
      ASSERT_TRUE(board->SetBlockPiece(id, static_cast<Type>(level), false));
      Status().SetBlockPieceAt(id, static_cast<Type>(level));
    }
    hub->Archive()->SaveArchiveStatus();
  }
  // Empty spots are left out, so this map compares directly with the recorded and the saved one.
  Board Shown() const {
    Board out;
    for (const auto& [id, spot] : board->ValidSpots())
      if (const QZPfBlockPiece* piece = spot->GetBlockPiece()) out[id] = static_cast<int>(piece->BlockPieceType());
    return out;
  }
  static Board Recorded(const ArchiveStatus& status) {
    Board out;
    for (const auto& [id, level] : status.GetAllRetainedBlockPiece()) out[id] = static_cast<int>(level);
    return out;
  }
  // Loads the file into a fresh status, so a change that was made in memory but never saved shows
  // up as a difference.
  Board Saved() const {
    ArchiveStatus file;
    EXPECT_TRUE(file.Load(UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveStatus)));
    return Recorded(file);
  }
  // Each level has its own pool, with prefab kinds 1101 to 1112. The sum over all of them shows a
  // returned piece whatever its level.
  int IdlePieces() const {
    int idle = 0;
    for (int level = 1; level <= 12; ++level)
      idle += hub->ObjectPool()->IdleCount(static_cast<ResourceLoader::PrefabKind>(1100 + level));
    return idle;
  }
};

struct DropCase {
  const char* label;
  Board before;
  int drag, drop;  // drop -1: released over no spot
  Board after;
  int merged, trashed, idle;  // change of the pieces idle in the pools
  bool slidBack;
};

class DropRuleTest : public BoardTest, public ::testing::WithParamInterface<DropCase> {};

// Each row is checked against the board, the status in memory, the file, the notifications and the
// pools, so a change that reaches only some of them fails.
TEST_P(DropRuleTest, BoardArchiveFileAndNotificationsAgree) {
  const DropCase& c = GetParam();
  Lay(c.before);
  QZPfMergeSpotBase* drag = board->SpotAt(c.drag);
  // Taken before the drop, since a move, merge or trashing empties the drag spot. It is null in
  // the emptyDragSpot row, which is why that row must not ask for a slide back.
  QZPfBlockPiece* held = drag->GetBlockPiece();
  if (held) held->SetPosition(held->Position() + tb::Vec3(0, 3, 0));  // where the finger left it
  const int idleBefore = IdlePieces();
  board->_OnMergeDropComplete(drag, c.drop < 0 ? nullptr : board->SpotAt(c.drop));
  EXPECT_EQ(Shown(), c.after);
  EXPECT_EQ(Recorded(Status()), c.after);
  EXPECT_EQ(Saved(), c.after);  // every change reaches the file at once
  EXPECT_EQ(merged, c.merged);
  EXPECT_EQ(trashed, c.trashed);
  EXPECT_EQ(IdlePieces() - idleBefore, c.idle);
  EXPECT_EQ(FakeEffect::Count(kMerged), c.merged);
  // A refused drop returns the same piece, not a new one. The lift of 3 above gives the slide a
  // distance to cover, and 17 steps are 0.27 s, just past its end.
  if (c.slidBack) {
    Step(17);  // 0.25 s
    EXPECT_EQ(held->LocalPosition(), tb::Vec3(0.0f));
    EXPECT_EQ(drag->GetBlockPiece(), held);
  }
}

// A move takes the piece itself along, so the idle count stays the same. A merge returns both
// level 3 pieces while the level 4 one is not drawn from idle stock, hence +2. Trashing returns
// one. Two pieces of level 12 are equal but have no next level, so they are refused like unequal
// ones.
INSTANTIATE_TEST_SUITE_P(
    Board, DropRuleTest,
    ::testing::Values(DropCase{"move", {{0, 3}}, 0, 2, {{2, 3}}, 0, 0, 0, false},
                      DropCase{"mergeL3", {{0, 3}, {1, 3}}, 0, 1, {{1, 4}}, 1, 0, 2, false},
                      DropCase{"twelvesStay", {{0, 12}, {1, 12}}, 0, 1, {{0, 12}, {1, 12}}, 0, 0, 0, true},
                      DropCase{"unequal", {{0, 2}, {1, 5}}, 0, 1, {{0, 2}, {1, 5}}, 0, 0, 0, true},
                      DropCase{"trash", {{0, 6}, {1, 2}}, 0, kTrash, {{1, 2}}, 0, 1, 1, false},
                      DropCase{"noSpot", {{0, 6}}, 0, -1, {{0, 6}}, 0, 0, 0, true},
                      DropCase{"lockedSpot", {{0, 6}}, 0, kLocked, {{0, 6}}, 0, 0, 0, true},
                      DropCase{"emptyDragSpot", {{1, 6}}, 0, 1, {{1, 6}}, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BoardTest, MergedPieceShowsWithItsPopInAndTheMergeEffect) {
  Lay({{0, 3}, {1, 3}});
  board->_OnMergeDropComplete(board->SpotAt(0), board->SpotAt(1));
  const QZPfBlockPiece* piece = board->SpotAt(1)->GetBlockPiece();
  // Checked before any Step, as the scale starts to grow with the tween. The effect also starts
  // within the drop call, while the sound is looked for a step later.
  EXPECT_EQ(piece->LocalScale(), tb::Vec3(0.0f));  // pop-in starts from nothing
  ASSERT_EQ(FakeEffect::Count(kMerged), 1);
  EXPECT_EQ(FakeEffect::Starts().back().position, board->SpotAt(1)->transform()->position());
  Step();
  EXPECT_EQ(Audio().Count(tb::AudioEvent::Kind::Play, "BlockPieceMerged"), 1);
  EXPECT_EQ(Haptic().events().size(), 1u);
}

TEST_F(BoardTest, TrashCanAndLockedSpotsNeverGetABoughtPiece) {
  EXPECT_FALSE(board->SetBlockPiece(kTrash, Type::Level1, false));
  EXPECT_FALSE(board->SetBlockPiece(kLocked, Type::Level1, false));
  EXPECT_EQ(board->GetEmptySlotPosition(), 0);
  Lay({{0, 1}, {2, 1}, {3, 1}});
  EXPECT_EQ(board->GetEmptySlotPosition(), 1);  // although locked spots are empty
  // Adds to the three pieces above, so spots 0 to 3 are now full and the answer is -1, although
  // the locked spot holds nothing.
  Lay({{1, 1}});
  EXPECT_EQ(board->GetEmptySlotPosition(), -1);
  EXPECT_EQ(board->PopupBlockPiece(kLocked), nullptr);
  // Adding the trash can as a valid spot does not make it a place for pieces, and it is not
  // offered as an empty slot either. The same call on the locked spot does open it.
  board->AddValidSpot(kTrash);
  EXPECT_FALSE(board->SetBlockPiece(kTrash, Type::Level1, false));
  board->AddValidSpot(kLocked);
  EXPECT_EQ(board->GetEmptySlotPosition(), kLocked);
}

// A popped piece leaves the board's ownership: Cleanup no longer returns it to a pool, so whoever
// called must do so.
TEST_F(BoardTest, PopupHandsThePieceOver) {
  Lay({{2, 4}});
  QZPfBlockPiece* piece = board->PopupBlockPiece(2);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(board->SpotAt(2)->GetBlockPiece(), nullptr);
  EXPECT_EQ(board->PopupBlockPiece(2), nullptr);
  board->Cleanup();
  EXPECT_EQ(IdlePieces(), 0);  // the popped piece is the caller's
}

// The level passed in is the result wanted, so Level4 looks for two pieces of level 3. Spot 3 was
// filled first, yet the pair is 0 and 2, because spots are searched in layout order. Level3 finds
// a single level 2 piece, and the failed search also clears the pointers left from the call
// before.
TEST_F(BoardTest, MergePairIsTheFirstTwoInLayoutOrder) {
  Lay({{3, 3}, {0, 3}, {2, 3}, {1, 2}});
  QZPfBlockPiece *from = nullptr, *to = nullptr;
  EXPECT_FALSE(board->GetMergeBlockPiecePair(Type::Level1, from, to));
  EXPECT_TRUE(board->GetMergeBlockPiecePair(Type::Level4, from, to));
  EXPECT_EQ(from, board->SpotAt(0)->GetBlockPiece());
  EXPECT_EQ(to, board->SpotAt(2)->GetBlockPiece());
  EXPECT_FALSE(board->GetMergeBlockPiecePair(Type::Level3, from, to));
  EXPECT_EQ(from, nullptr);
}

TEST_F(BoardTest, DuplicateSpotIdKeepsTheFirst) {
  tb::Json json = {{"name", "B"},
                   {"components",
                    {{{"type", "QZPfMergeBoard"}, {"_allSpotInfo", {{{"ref", "B/First"}}, {{"ref", "B/Second"}}}}},
                     {{"type", "QZMergeByDragAndDrop"}}}},
                   {"children",
                    {{{"name", "First"}, {"components", {{{"type", "QZPfMergeSpot"}, {"_positionID", 7}}}}},
                     {{"name", "Second"}, {"components", {{{"type", "QZPfMergeSpot"}, {"_positionID", 7}}}}},
                     {{"name", "Third"}, {"components", {{{"type", "QZPfMergeSpot"}, {"_positionID", 8}}}}}}}};
  // Only First and Second are listed in _allSpotInfo, so Third stays off the board in spite of its
  // unique id. With the duplicate dropped, one valid spot remains.
  auto* other = Spawn(json)->GetComponent<QZPfMergeBoard>();
  const tb::Transform* t = other->transform();
  EXPECT_EQ(other->SpotAt(7), t->Find("First")->GetComponent<QZPfMergeSpotBase>());
  EXPECT_EQ(other->ValidSpots().size(), 1u);
  other->SetBlockPiece(7, Type::Level2, false);
  QZPfMergeSpotBase* second = t->Find("Second")->GetComponent<QZPfMergeSpotBase>();
  // Second carries the id 7 as well, but the board knows that id as First. A drop has to go by the
  // registered spot; otherwise the piece would end up where SpotAt cannot find it.
  other->_OnMergeDropComplete(other->SpotAt(7), second);  // the shadowed spot takes nothing
  EXPECT_NE(other->SpotAt(7)->GetBlockPiece(), nullptr);
  EXPECT_EQ(second->GetBlockPiece(), nullptr);
}

TEST_F(BoardTest, HoverEffectsStartOnceAndRestore) {
  auto* spot = static_cast<QZPfMergeSpot*>(board->SpotAt(0));
  tb::SpriteRenderer* sprite = spot->SpriteEffect();
  const tb::Color before = sprite->color;
  spot->StartEffect();
  // The second start must change nothing: had it taken the already changed color as the original,
  // StopEffect would restore the wrong one.
  spot->StartEffect();
  EXPECT_EQ(sprite->color, tb::Color(1, 0, 0, 0));
  Step(16);
  EXPECT_NEAR(sprite->color.a, 0.375f, 1e-4f);  // half-way, eased
  spot->StopEffect();
  EXPECT_EQ(sprite->color, before);
  // Steps on after the stop, because a tween still running would write the color again.
  Step(16);
  EXPECT_EQ(sprite->color, before);

  auto* can = static_cast<QZPfMergeSpotTrashCan*>(board->SpotAt(kTrash));
  tb::Transform* lid = can->transform()->Find("Lid");
  can->StartEffect();
  Step(20);
  // Angles read back as 0 to 360, so -70 appears as 290. Unlike the spot's color, which is back
  // within the StopEffect call, the lid is given 20 steps (0.31 s) for each way.
  EXPECT_NEAR(lid->localEulerAngles().x, 290.0f, 0.1f);  // opened by -70
  can->StopEffect();
  Step(20);
  EXPECT_NEAR(tb::Magnitude(lid->localEulerAngles()), 0.0f, 0.1f);
}

}  // namespace
}  // namespace blockstest
