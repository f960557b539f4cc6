/*
 * Builds a row of pooled pieces from a goal map and keeps their count labels in step with the
 * board. SetBlockPartGoal clears the old row, fills _blockPieces, lays it out and refreshes the
 * labels; later refreshes recount the board and touch only the labels.
 */
#include "blocks/QZPfSubsetGoal.h"

#include "blocks/BlockHub.h"
#include "blocks/QZPfBlockPiece.h"
#include "engine/core/Transform.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfSubsetGoal);

void QZPfSubsetGoal::Cleanup() {
  ObjectPoolManager* pool = BlockHub::Pool();
  for (const auto& [type, piece] : _blockPieces)
    if (pool && piece) pool->ReturnBlockPiece(piece.Get());
  _blockPieces.Clear();
  _subSetGoal.reset();
}

void QZPfSubsetGoal::SetBlockPartGoal(const PieceGoal& blockPieces, bool withEffect) {
  Cleanup();
  ObjectPoolManager* pool = BlockHub::Pool();
  for (const auto& [type, count] : blockPieces) {
    if (count <= 0 || !pool) continue;
    QZPfBlockPiece* piece = pool->PopupBlockPiece(type, _pivotParent.Get());
    if (!piece) continue;
    piece->SetLocalScale(tb::Vec3(1.0f));
    piece->ShowCount(true);
    _blockPieces.Set(type, piece);
    if (withEffect) piece->ShowShowupEffect();
  }
  // The goal must be stored before the refresh, which reads the needs from it; without it each
  // label would show a need of 0 in red.
  _subSetGoal = blockPieces;
  _LayoutBlockPiece();
  RefreshSubSetGoalStatus();
}

void QZPfSubsetGoal::_LayoutBlockPiece() {
  if (_blockPieces.empty()) return;
  const tb::Vec3 p = _pivotParent ? _pivotParent->position() : transform()->position();
  const float count = static_cast<float>(_blockPieces.size());
  int a = 0;
  for (const auto& [type, handle] : _blockPieces) {
    if (QZPfBlockPiece* piece = handle.Get()) {
      // Slots are centred on p.x: with a unit width of 1, three pieces sit at -1, 0 and 1, two at
      // -0.5 and 0.5.
      piece->SetPosition(
          tb::Vec3(p.x - _unitWidth * (count - 1.0f) * 0.5f + _unitWidth * static_cast<float>(a), p.y, p.z));
      piece->SetLocalRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Advances past a handle that is gone as well, because count includes it; the other pieces
    // keep their slots.
    ++a;
  }
}

void QZPfSubsetGoal::RefreshSubSetGoalStatus() {
  OrderedSlotMap<QZBlockPieceType, int> have;
  if (const ArchiveStatus* status = BlockHub::Status())
    for (const auto& [position, type] : status->GetAllRetainedBlockPiece())
      if (ArchiveStatus::IsBoardPiece(position, type)) ++have[type];
  for (const auto& [type, handle] : _blockPieces) {
    QZPfBlockPiece* piece = handle.Get();
    if (!piece) continue;
    const int need = _subSetGoal ? _subSetGoal->Get(type, 0) : 0;
    const int count = have.Get(type, 0);
    piece->SetCounTotal(need);
    piece->SetCountCurrent(count, true);
    // With a need of 2, a count of 1 is red and 2 is green; a need of 0 stays red whatever the
    // count.
    piece->SetCountColor(need >= 1 && count >= 1 && count >= need ? tb::Color::green : tb::Color::red);
  }
}

QZPfSubsetGoal::QZBlockPieceType QZPfSubsetGoal::GetLowestTypeToMerge() const {
  QZBlockPieceType lowest = QZBlockPieceType::None;
  if (!_subSetGoal) return lowest;
  // The goal's order doesn't matter: levels 1, 4 and 3 give 3, as 1 is passed over, 4 is taken and
  // 3 then replaces it.
  for (const auto& [type, count] : *_subSetGoal)
    if (static_cast<int>(type) >= 2 && (lowest == QZBlockPieceType::None || type < lowest)) lowest = type;
  return lowest;
}

QZPfBlockPiece* QZPfSubsetGoal::DisplayedPiece(QZBlockPieceType type) const {
  const tb::Handle<QZPfBlockPiece>* piece = _blockPieces.Find(type);
  return piece ? piece->Get() : nullptr;
}
