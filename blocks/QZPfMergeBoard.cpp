/*
 * Applies drops to the merge board and answers queries about its spots. Awake builds two maps from
 * the spot list: _allSpots for plain lookup and _validSpots for the spots that may hold pieces in
 * play. The drag handler's callback leads into _OnMergeDropComplete, which picks one outcome,
 * updates the archive and the spots, and raises a callback for a merge or a throw-away. The other
 * methods that place or remove pieces change only the spots, so their caller must keep the archive
 * in step.
 */
#include "blocks/QZPfMergeBoard.h"

#include "blocks/BlockHub.h"
#include "blocks/QZMergeByDragAndDrop.h"
#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeSpotBase.h"
#include "foundation/ArchiveManager.h"
#include "managers/AudioManager.h"
#include "managers/HapticManager.h"

REGISTER_COMPONENT(QZPfMergeBoard);

void QZPfMergeBoard::Awake() {
  QZMergeByDragAndDrop* drag = GetComponent<QZMergeByDragAndDrop>();
  if (_allSpotInfo.empty() || !drag) return;
  _mergeDragAndDrop = drag;
  drag->OnDropComplete = QZMergeByDragAndDrop::DropCallback(
      this, [this](QZPfMergeSpotBase* from, QZPfMergeSpotBase* to) { _OnMergeDropComplete(from, to); });
  for (const auto& handle : _allSpotInfo) {
    QZPfMergeSpotBase* spot = handle.Get();
    // Skipping a repeated ID here keeps the later spot out of both maps, so an ID leads to the
    // same spot in either.
    if (!spot || _allSpots.Contains(spot->PositionID())) continue;
    _allSpots.Set(spot->PositionID(), handle);
    if (spot->IsValidSpot() && !spot->IsTrashCan()) _validSpots.Set(spot->PositionID(), handle);
  }
}

QZMergeByDragAndDrop* QZPfMergeBoard::DragAndDrop() const { return _mergeDragAndDrop.Get(); }

QZPfMergeSpotBase* QZPfMergeBoard::SpotAt(int positionID) const {
  const tb::Handle<QZPfMergeSpotBase>* spot = _allSpots.Find(positionID);
  return spot ? spot->Get() : nullptr;
}

QZPfMergeSpotBase* QZPfMergeBoard::_ValidSpotAt(int positionID) const {
  const tb::Handle<QZPfMergeSpotBase>* spot = _validSpots.Find(positionID);
  return spot ? spot->Get() : nullptr;
}

bool QZPfMergeBoard::IsValidSpot(const QZPfMergeSpotBase* spot) const {
  // Compares the spot itself, not just its ID: a second spot with a repeated ID finds the first
  // one and is refused.
  return spot && _ValidSpotAt(spot->PositionID()) == spot;
}

bool QZPfMergeBoard::SetBlockPiece(int positionID, QZBlockPieceType pieceType, bool withEffect) {
  QZPfMergeSpotBase* spot = _ValidSpotAt(positionID);
  if (!spot) return false;
  spot->SetBlockPiece(pieceType, withEffect);
  return true;
}

int QZPfMergeBoard::GetEmptySlotPosition() const {
  for (const auto& [id, spot] : _validSpots)
    if (spot && !spot->GetBlockPiece()) return id;
  return -1;
}

QZPfBlockPiece* QZPfMergeBoard::PopupBlockPiece(int positionID) {
  QZPfMergeSpotBase* spot = _ValidSpotAt(positionID);
  return spot ? spot->PopupBlockPiece() : nullptr;
}

void QZPfMergeBoard::Cleanup() {
  for (const auto& [id, spot] : _validSpots)
    if (spot) spot->Cleanup();
}

void QZPfMergeBoard::EnableMerge(bool bEnable) {
  if (QZMergeByDragAndDrop* drag = _mergeDragAndDrop.Get()) drag->SetEnabled(bEnable);
}

// For a target of level 3 this looks for two pieces of level 2 and stops at the second match.
bool QZPfMergeBoard::GetMergeBlockPiecePair(QZBlockPieceType typeTarget, QZPfBlockPiece*& from,
                                            QZPfBlockPiece*& to) const {
  from = nullptr;
  to = nullptr;
  if (static_cast<int>(typeTarget) <= 1) return false;
  const auto wanted = static_cast<QZBlockPieceType>(static_cast<int>(typeTarget) - 1);
  for (const auto& [id, spot] : _validSpots) {
    QZPfBlockPiece* piece = spot ? spot->GetBlockPiece() : nullptr;
    if (!piece || piece->BlockPieceType() != wanted) continue;
    if (!from) {
      from = piece;
    } else {
      to = piece;
      return true;
    }
  }
  // A lone match is cleared, so the caller gets both pieces or neither.
  from = nullptr;
  return false;
}

void QZPfMergeBoard::AddValidSpot(int positionID) {
  if (_validSpots.Contains(positionID)) return;
  const tb::Handle<QZPfMergeSpotBase>* spot = _allSpots.Find(positionID);
  // Takes the handle already registered in Awake, so an ID that was not registered there is
  // ignored.
  if (spot && *spot && !(*spot)->IsTrashCan()) _validSpots.Set(positionID, *spot);
}

void QZPfMergeBoard::_SaveStatus() {
  if (ArchiveManager* archive = BlockHub::Archive()) archive->SaveArchiveStatus();
}

void QZPfMergeBoard::_OnMergeDropComplete(QZPfMergeSpotBase* drag, QZPfMergeSpotBase* drop) {
  QZPfBlockPiece* piece = drag ? drag->GetBlockPiece() : nullptr;
  if (!piece) return;
  if (!drop) {
    piece->ResetLocalTransform(true);
    return;
  }
  ArchiveStatus* status = BlockHub::Status();
  // Copied now because the drag spot's Cleanup gives the piece back to its pool before the level
  // is used again.
  const QZBlockPieceType level = piece->BlockPieceType();
  // Must come before the validity check: trash cans are kept out of the valid set and would
  // otherwise be refused like locked spots.
  if (drop->IsTrashCan()) {
    if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxBlockPieceTrashCanned();
    if (HapticManager* haptic = BlockHub::Haptic()) haptic->HapticBlockPieceTrashCanned();
    if (status) status->RemoveBlockPieceFrom(drag->PositionID());
    drag->Cleanup();
    _SaveStatus();
    OnBlockPieceTrashCanned();
    return;
  }
  // A locked, unknown or shadowed spot takes nothing: what it held would be
  // recorded where no piece can be shown.
  if (!IsValidSpot(drop)) {
    piece->ResetLocalTransform(true);
    return;
  }
  const QZPfBlockPiece* target = drop->GetBlockPiece();
  if (!target) {
    if (status) {
      status->RemoveBlockPieceFrom(drag->PositionID());
      status->SetBlockPieceAt(drop->PositionID(), level);
    }
    _SaveStatus();
    // The dragged token isn't handed over: its spot is emptied, and the target spot is given a
    // piece of the same level.
    drag->Cleanup();
    drop->SetBlockPiece(level, true);
    return;
  }
  // Two pieces of the last level have nothing to become, so they are treated like an unequal pair.
  if (target->BlockPieceType() != level || level >= QZBlockPieceType::LevelLast) {
    piece->ResetLocalTransform(true);
    return;
  }
  // Two pieces of level 4 become one of level 5, recorded at the drop spot while the drag spot's
  // record is removed.
  const auto merged = static_cast<QZBlockPieceType>(static_cast<int>(level) + 1);
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxBlockPieceMerged();
  if (HapticManager* haptic = BlockHub::Haptic()) haptic->HapticBlockPieceMerged();
  if (status) {
    status->RemoveBlockPieceFrom(drag->PositionID());
    status->RemoveBlockPieceFrom(drop->PositionID());
    status->SetBlockPieceAt(drop->PositionID(), merged);
  }
  _SaveStatus();
  drag->Cleanup();
  drop->SetBlockPiece(merged, true);
  drop->ShowMergeEffect();
  // Raised last, so a listener finds the archive saved and the merged piece already on its spot.
  OnBlockPieceMerged();
}
