// The merge board: its spots by position ID and the drop rule its drag
// handler reports to. A piece dropped on an empty spot moves there, two
// equal pieces below level 12 merge into one of the next level, a piece
// dropped on the trash can is thrown away, anything else slides back; each
// change is written to the status archive's board record and saved. The
// build task (through the play field) fills, restores and empties spots,
// asks for merge pairs and switches dragging; it hears OnBlockPieceMerged
// and OnBlockPieceTrashCanned.
#pragma once

#include <vector>

#include "blocks/QZPfMergeSpotBase.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "foundation/DescriptorElement.h"
#include "foundation/OrderedSlotMap.h"

class QZMergeByDragAndDrop;
class QZPfBlockPiece;

class QZPfMergeBoard : public tb::Component {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using SpotMap = OrderedSlotMap<int, tb::Handle<QZPfMergeSpotBase>>;

  // With spots and a drag handler on the same object: attaches the drop rule
  // and registers the spots in layout order. A repeated position ID keeps
  // the first spot everywhere; locked spots and trash cans stay out of the
  // valid set (the spots pieces are bought onto and moved to).
  void Awake() override;

  // False for an ID outside the valid set. The status archive is not touched.
  bool SetBlockPiece(int positionID, QZBlockPieceType pieceType, bool withEffect);
  // The first valid spot in layout order without a piece; -1 when all hold one.
  int GetEmptySlotPosition() const;
  // Hands the piece of a valid spot to the caller; null for an empty or unknown spot.
  QZPfBlockPiece* PopupBlockPiece(int positionID);
  // Every valid spot's piece back to its pool; the status archive is not touched.
  void Cleanup();
  void EnableMerge(bool bEnable);
  // The first two pieces of level typeTarget - 1 in layout order; false,
  // with both null, below level 2 or with fewer than two.
  bool GetMergeBlockPiecePair(QZBlockPieceType typeTarget, QZPfBlockPiece*& from, QZPfBlockPiece*& to) const;
  // Brings a registered spot into the valid set (not a trash can).
  void AddValidSpot(int positionID);
  // The drop rule (see the header above).
  void _OnMergeDropComplete(QZPfMergeSpotBase* drag, QZPfMergeSpotBase* drop);

  QZPfMergeSpotBase* SpotAt(int positionID) const;  // any registered spot
  bool IsValidSpot(const QZPfMergeSpotBase* spot) const;
  const SpotMap& ValidSpots() const { return _validSpots; }
  // Every spot of the template, in layout order.
  const std::vector<tb::Handle<QZPfMergeSpotBase>>& AllSpotInfo() const { return _allSpotInfo; }
  QZMergeByDragAndDrop* DragAndDrop() const;

  tb::Callback<> OnBlockPieceMerged;
  tb::Callback<> OnBlockPieceTrashCanned;

  static void Describe(tb::Fields<QZPfMergeBoard>& f) {
    f.Add("_allSpotInfo", &QZPfMergeBoard::_allSpotInfo).Required();
  }

 private:
  QZPfMergeSpotBase* _ValidSpotAt(int positionID) const;
  static void _SaveStatus();

  std::vector<tb::Handle<QZPfMergeSpotBase>> _allSpotInfo;
  SpotMap _allSpots;
  SpotMap _validSpots;
  tb::Handle<QZMergeByDragAndDrop> _mergeDragAndDrop;
};
