// One place on the merge board: holds at most one pooled piece under its
// pivot and lights up while a dragged piece hovers over it. The board fills,
// empties and reads it; the drag handler finds it under the pointer through
// its collider and lights it. Subclasses: the ordinary spot and the trash can.
#pragma once

#include "blocks/QZPfBlockPiece.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "foundation/DescriptorElement.h"

class QZPfMergeSpotBase : public tb::Component {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;

  // _MyAwake only with a pivot and a position ID of 0 or more.
  void Awake() override;
  void Start() override { _MyStart(); }
  void OnDestroy() override { _MyOnDestroy(); }

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyOnDestroy() {}
  // Hover effect on and off.
  virtual void StartEffect() {}
  virtual void StopEffect() {}
  // A pooled piece-merged effect at the spot, started with auto-return.
  virtual void ShowMergeEffect();
  virtual bool IsTrashCan() const { return false; }

  int PositionID() const { return _positionID; }
  bool IsValidSpot() const { return !_validAtRV; }
  // Cleanup, then for a level a pooled piece at the pivot's origin, with its pop-in when withEffect.
  void SetBlockPiece(QZBlockPieceType type, bool withEffect);
  // The piece goes back to its pool; the hover effect stops.
  void Cleanup();
  QZPfBlockPiece* GetBlockPiece() const;
  // Hands the piece to the caller; the spot is empty afterwards.
  QZPfBlockPiece* PopupBlockPiece();

  static void Describe(tb::Fields<QZPfMergeSpotBase>& f) {
    f.Add("_pivot", &QZPfMergeSpotBase::_pivot)
        .Add("_validAtRV", &QZPfMergeSpotBase::_validAtRV)
        .Add("_positionID", &QZPfMergeSpotBase::_positionID);
  }

 private:
  tb::Handle<tb::Transform> _pivot;
  bool _validAtRV = false;
  int _positionID = -1;
  tb::Handle<QZPfBlockPiece> _blockPiece;
};
