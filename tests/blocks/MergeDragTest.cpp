// Merge by drag and drop from scripted pointer input, through a real camera
// and the board's colliders on the layer "LayerTouchByDrag".
#include "blocks/QZMergeByDragAndDrop.h"
#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfMergeSpot.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "managers/ObjectPoolManager.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using Type = DescriptorElement::QZBlockPieceType;
using Pointer = QZMergeByDragAndDrop::PointerSample;

// Fixture for scripted drags. The board starts with Level3 on spots 0 and 1 and Level5 on spot 2,
// so a drag between 0 and 1 can merge, while spot 3 stays empty. Tests drive the drag either
// through the input system, one frame per action, or by handing pointer samples straight to the
// drag object.
class DragTest : public BlocksTest {
 protected:
  QZPfMergeBoard* board = nullptr;
  QZMergeByDragAndDrop* drag = nullptr;
  tb::Camera* camera = nullptr;
  int merged = 0;

  void SetUp() override {
    tb::SceneObject* cam = tb::SceneObject::Create("Main Camera");
    cam->set_tag(tb::Camera::kMainCameraTag);
    cam->transform()->set_position(tb::Vec3(0, 8, -8));
    cam->transform()->set_localEulerAngles(tb::Vec3(45, 0, 0));
    camera = cam->AddComponent<tb::Camera>();
    board = engine->Instantiate("Prefabs/Element/QZPfMergeBoard")->GetComponent<QZPfMergeBoard>();
    drag = board->DragAndDrop();
    // Merges are counted through the board's callback, so a test can also prove that none
    // happened.
    board->OnBlockPieceMerged = [this] { ++merged; };
    board->EnableMerge(true);
    for (auto [id, level] : {std::pair{0, 3}, {1, 3}, {2, 5}}) {
      board->SetBlockPiece(id, static_cast<Type>(level), false);
      // The board and the saved status hold the pieces separately, so both are filled with the
      // same levels.
      Status().SetBlockPieceAt(id, static_cast<Type>(level));
    }
    Step();
  }
  // One pointer action a frame.
  void Press(const tb::Vec2& at) {
    Act([&](tb::InputSystem& in) { in.Press(at); });
  }
  void Move(const tb::Vec2& at) {
    Act([&](tb::InputSystem& in) { in.Move(at); });
  }
  void Release(const tb::Vec2& at) {
    Act([&](tb::InputSystem& in) { in.Release(at); });
  }
  template <class Fn>
  void Act(Fn fn) {
    // The input is set before the frame runs, so the drag reads it in that same frame. A press and
    // a release made through these helpers therefore never share a frame.
    fn(engine->System<tb::InputSystem>());
    Step();
  }
  tb::Vec2 ScreenOf(int spot) const {
    // The z of a screen point is its depth from the camera; a pointer position needs just x and y.
    const tb::Vec3 s = camera->WorldToScreenPoint(board->SpotAt(spot)->transform()->position());
    return tb::Vec2(s.x, s.y);
  }
  QZPfBlockPiece* PieceAt(int spot) const { return board->SpotAt(spot)->GetBlockPiece(); }
  bool Lit(int spot) const { return static_cast<QZPfMergeSpot*>(board->SpotAt(spot))->IsEffectShown(); }
};

TEST_F(DragTest, SpotsAreFoundThroughTheCamera) {
  EXPECT_EQ(drag->LayerToCheck(), tb::Layers::MaskOf(8));
  for (int id : {0, 1, 2, 3, 4, 5, 100}) EXPECT_EQ(drag->_FindSpotUnderPointer(ScreenOf(id)), board->SpotAt(id)) << id;
  // A ray that meets no spot gives null, which later tests use as their empty space.
  EXPECT_EQ(drag->_FindSpotUnderPointer(tb::Vec2(5, 5)), nullptr);
}

TEST_F(DragTest, DragOverSpotsLightsEachThenMergesOnRelease) {
  QZPfBlockPiece* held = PieceAt(0);
  const tb::Vec3 start = held->Position();
  Press(ScreenOf(0));
  EXPECT_EQ(drag->TouchedSpot(), board->SpotAt(0));
  EXPECT_EQ(held->Position(), start);  // the press frame does not move it
  // The walk starts on the piece's own spot, which must stay dark. Spot 3 is empty and spot 2
  // holds a Level5, yet both light up, so the light does not tell whether a merge is possible.
  for (int over : {0, 3, 2, 1}) {
    Move(ScreenOf(over));
    for (int id : {0, 1, 2, 3}) EXPECT_EQ(Lit(id), id == over && over != 0) << "over " << over << ", spot " << id;
    EXPECT_GE(held->Position().y, 0.0f);
  }
  EXPECT_NE(held->Position(), start);
  Release(ScreenOf(1));
  EXPECT_EQ(merged, 1);
  EXPECT_EQ(PieceAt(0), nullptr);
  // Two Level3 pieces make one Level4 on the spot of the release.
  EXPECT_EQ(PieceAt(1)->BlockPieceType(), Type::Level4);
  EXPECT_FALSE(Lit(1));
  EXPECT_EQ(drag->TouchedSpot(), nullptr);
}

TEST_F(DragTest, ReleaseOverItsOwnSpotOrNothingSlidesBack) {
  // Both passes use the same piece, so the second one also relies on the first having put it back
  // on spot 2.
  for (const bool ownSpot : {true, false}) {
    SCOPED_TRACE(ownSpot ? "own spot" : "empty space");
    QZPfBlockPiece* held = PieceAt(2);
    Press(ScreenOf(2));
    // Leaving the spot first makes the return a real slide and not a press and release in place.
    Move(ScreenOf(3));
    const tb::Vec2 end = ownSpot ? ScreenOf(2) : tb::Vec2(5, 5);
    Move(end);
    Release(end);
    EXPECT_EQ(drag->TouchedSpot(), nullptr);
    // The slide lasts 0.25 s, which is 16 frames of 1/64 s; the 17th makes sure it has ended.
    Step(17);
    EXPECT_EQ(held->LocalPosition(), tb::Vec3(0.0f));
    EXPECT_EQ(PieceAt(2), held);
    EXPECT_EQ(merged, 0);
  }
}

// The piece follows the pointer at some depth from the camera, so a pointer low on the screen
// could pull it through the floor. The assertion on the unclamped point comes first, because
// without it the test could pass with no clamping at all.
TEST_F(DragTest, PieceNeverGoesBelowTheGround) {
  Press(ScreenOf(0));
  const tb::Vec3 p = PieceAt(0)->Position();
  const float depth = camera->WorldToScreenPoint(tb::Vec3(p.x, p.y, p.z - 4.0f)).z;
  ASSERT_LT(camera->ScreenToWorldPoint(tb::Vec3(540, 0, depth)).y, 0.0f);  // the bottom edge lies below the floor
  Move(tb::Vec2(540, 0));
  EXPECT_EQ(PieceAt(0)->Position().y, 0.0f);
}

// A piece is picked up at the press alone: moving on to the filled spot 0 with the pointer down
// neither grabs its piece nor lights it.
TEST_F(DragTest, PressOnAnEmptySpotHoldsNothing) {
  Press(ScreenOf(3));
  Move(ScreenOf(0));
  EXPECT_EQ(drag->TouchedSpot(), nullptr);
  EXPECT_FALSE(Lit(0));
}

TEST_F(DragTest, PressAndReleaseInOneFrameEndTheDrag) {
  const float dt = 1.0f / 64.0f;
  // The sample's flags are pressed, held and released, in that order. The helpers cannot put a
  // press and a release in one frame, so the update is called directly.
  drag->_UpdateForDragAndDrop(dt, Pointer{true, false, true, ScreenOf(0)});
  EXPECT_EQ(drag->TouchedSpot(), nullptr);
  EXPECT_EQ(merged, 0);
  // Nothing stale: a later drag works on its own.
  drag->_UpdateForDragAndDrop(dt, Pointer{true, true, false, ScreenOf(1)});
  // No move comes between press and release, so the merge target has to be found from the release
  // sample's own position.
  drag->_UpdateForDragAndDrop(dt, Pointer{false, false, true, ScreenOf(0)});
  EXPECT_EQ(merged, 1);
}

// A press has to end a hold left over from before, even when it hits no spot itself; otherwise the
// old piece would follow the new pointer and its light would stay on.
TEST_F(DragTest, StaleHoldIsDroppedByTheNextPress) {
  const float dt = 1.0f / 64.0f;
  QZPfBlockPiece* first = PieceAt(0);
  drag->_UpdateForDragAndDrop(dt, Pointer{true, true, false, ScreenOf(0)});
  drag->_UpdateForDragAndDrop(dt, Pointer{false, true, false, ScreenOf(3)});
  ASSERT_TRUE(Lit(3));
  // The release was never seen; the next press lands on empty space.
  drag->_UpdateForDragAndDrop(dt, Pointer{true, true, false, tb::Vec2(5, 5)});
  EXPECT_EQ(drag->TouchedSpot(), nullptr);
  EXPECT_FALSE(Lit(3));
  drag->_UpdateForDragAndDrop(dt, Pointer{false, true, false, ScreenOf(1)});
  Step(17);
  EXPECT_EQ(first->LocalPosition(), tb::Vec3(0.0f));  // slid back, not dragged along
}

TEST_F(DragTest, ReleaseAfterTheHeldPieceWentJustEndsTheDrag) {
  Press(ScreenOf(0));
  Move(ScreenOf(1));
  // The piece leaves the board and goes back to the pool while the drag still refers to it. The
  // release must notice this, or it would merge a pooled piece into the matching Level3 on spot 1.
  QZPfBlockPiece* collected = board->PopupBlockPiece(0);
  Pool().ReturnBlockPiece(collected);
  Release(ScreenOf(1));
  EXPECT_EQ(drag->TouchedSpot(), nullptr);
  EXPECT_FALSE(Lit(1));
  EXPECT_EQ(merged, 0);
  EXPECT_EQ(PieceAt(1)->BlockPieceType(), Type::Level3);
}

TEST_F(DragTest, DisablingMidDragSlidesBackAndUnlights) {
  QZPfBlockPiece* held = PieceAt(0);
  Press(ScreenOf(0));
  Move(ScreenOf(1));
  ASSERT_TRUE(Lit(1));
  // Switching merging off ends the drag within the call, before another frame runs. The release
  // that follows is over a matching piece, so a drag still alive would merge here.
  board->EnableMerge(false);
  EXPECT_FALSE(Lit(1));
  EXPECT_EQ(drag->TouchedSpot(), nullptr);
  Release(ScreenOf(1));
  Step(17);
  EXPECT_EQ(held->LocalPosition(), tb::Vec3(0.0f));
  EXPECT_EQ(merged, 0);
}

TEST_F(DragTest, NearestHitThatIsASpotCounts) {
  // A draggable part copy lying over spot 1, on the same layer.
  tb::SceneObject* copy = tb::SceneObject::Create("Copy");
  // The copy must share the spots' layer, or the mask would filter it out and the lookup would
  // never have to pass over it.
  copy->set_layer(8);
  // Raised by 0.6, the copy lies between the camera and the spot, so the ray meets it first and
  // the search has to go on to the next hit.
  copy->transform()->set_position(board->SpotAt(1)->transform()->position() + tb::Vec3(0, 0.6f, 0));
  copy->AddComponent<tb::BoxCollider>();
  EXPECT_EQ(drag->_FindSpotUnderPointer(ScreenOf(1)), board->SpotAt(1));
  Press(ScreenOf(0));
  Move(ScreenOf(1));
  Release(ScreenOf(1));
  EXPECT_EQ(merged, 1);
}

}  // namespace
}  // namespace blockstest
