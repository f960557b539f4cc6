/*
 * Moves a spot's one piece between the shared pool and the spot's handle. Setting a piece first
 * returns the old one through Cleanup, which also ends the hover effect, while popping gives the
 * piece up without returning it.
 */
#include "blocks/QZPfMergeSpotBase.h"

#include "blocks/BlockHub.h"
#include "blocks/QZPfBlockPiece.h"
#include "engine/core/Transform.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfMergeSpotBase);

void QZPfMergeSpotBase::Awake() {
  // A spot left at the default ID of -1 skips the hook, so whatever a subclass would record there
  // keeps its default.
  if (_pivot && _positionID >= 0) _MyAwake();
}

void QZPfMergeSpotBase::ShowMergeEffect() { BlockHub::ShowEffectBlockPieceMerged(transform()->position()); }

void QZPfMergeSpotBase::SetBlockPiece(QZBlockPieceType type, bool withEffect) {
  Cleanup();
  if (type == QZBlockPieceType::None) return;
  ObjectPoolManager* pool = BlockHub::Pool();
  tb::Transform* parent = _pivot ? _pivot.Get() : transform();
  QZPfBlockPiece* piece = pool ? pool->PopupBlockPiece(type, parent) : nullptr;
  if (!piece) return;
  _blockPiece = piece;
  piece->ResetLocalTransform(false);
  if (withEffect) piece->ShowShowupEffect();
}

void QZPfMergeSpotBase::Cleanup() {
  if (QZPfBlockPiece* piece = _blockPiece.Get())
    if (ObjectPoolManager* pool = BlockHub::Pool()) pool->ReturnBlockPiece(piece);
  _blockPiece = nullptr;
  StopEffect();
}

QZPfBlockPiece* QZPfMergeSpotBase::GetBlockPiece() const { return _blockPiece.Get(); }

QZPfBlockPiece* QZPfMergeSpotBase::PopupBlockPiece() {
  QZPfBlockPiece* piece = _blockPiece.Get();
  // Clearing the handle keeps a later Cleanup from returning a piece the caller now holds.
  _blockPiece = nullptr;
  return piece;
}
