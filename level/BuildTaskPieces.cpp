/*
 * Runs the flow from bought pieces to copies that the player drags home. Each purchase or merge
 * refreshes the goal and then asks _TryAddSubSetBlockAutomatically whether the board covers it; if
 * so, a routine takes the pieces off the board, flies them to the drop point and has _AddBlockPart
 * make the copies. The phase tracker keeps these steps from overlapping, and flags in the archive
 * status let a restarted level pick up where it was. At level start _RestoreBoard sets up the goal
 * and board that _ResumeFlow then works from.
 */
#include "level/BuildTaskPieces.h"

#include <utility>

#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfSubSetDropPosition.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/BuildTaskShared.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"

using namespace buildtask;
using Pieces = BuildTaskPieces;

// ---------------------------------------------------------------- queries

const Pieces::PieceGoal* Pieces::CurrentGoal() const {
  QZPfEnvironmentBase* map = _task.Map();
  // A complete figure reports no goal, even if the map still holds the last one.
  if (!map || IsFigureComplete()) return nullptr;
  return map->GetBlockPartGoal();
}

bool Pieces::IsWaitingForInstall() const {
  QZInstallByDragAndDrop* installer = _task.Installer();
  // This is already true while pieces are being collected, because drag mode is switched on before
  // the copies exist.
  return installer && installer->GetDragAndDropMode();
}

Pieces::PartList Pieces::CopiesToInstall() const {
  QZInstallByDragAndDrop* installer = _task.Installer();
  return installer ? installer->GetDragObject() : PartList{};
}

QZBlockPartBase* Pieces::PlaceOf(const QZBlockPartBase* copy) const {
  if (!copy) return nullptr;
  // Copy and place are different objects that share an ID, so pointers cannot be compared. The
  // list holds the places from the last successful _AddBlockPart.
  for (const auto& place : _copyPlaces)
    if (place && place->ID() == copy->ID()) return place.Get();
  return nullptr;
}

tb::Vec3 Pieces::DropPosition() const {
  QZPfEnvironmentBase* map = _task.Map();
  if (!map) return tb::Vec3(0.0f);
  // The subset's own drop position is preferred, then the map's drop point; without a map the
  // result is the origin.
  if (QZPfSubSetDropPosition* drop = map->SubSetDropPosition()) return drop->GetSubSetDropPosition();
  return map->DropPoint();
}

float Pieces::PieceCost() const {
  ArchiveManager* archive = Archive();
  if (!archive) return 0.0f;
  QZPfEnvironmentBase* map = _task.Map();
  return UmbNumberBalancing::CostOfAddBlockPiece(archive->Status().OpenedBlockPartCount,
                                                 map ? map->GetTotalBlockPartCount() : 0);
}

bool Pieces::CanBuyPiece() const {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  if (!archive || !map || !map->MergeBoard()) return false;
  const ArchiveStatus& status = archive->Status();
  // A free slot on the board is needed as well as space in the status, no part may be waiting, and
  // money equal to the cost is enough.
  return status.HasSpaceToAddBlockPiece() && !status.BlockPartCreated && PieceCost() <= archive->Items().Money() &&
         map->MergeBoard()->GetEmptySlotPosition() >= 0;
}

bool Pieces::IsFigureComplete() {
  // The total is tested first so that a level whose part count is still 0 does not pass for
  // complete.
  return GameState::CurrentLevelTotalBlockPartCount > 0 && GameState::GetBlockCompleteness() >= 1.0f;
}

// ---------------------------------------------------------------- level start

void Pieces::_RestoreBoard() {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  if (!archive || !map) return;
  ArchiveStatus& status = archive->Status();
  if (QZPfBlockBuilderBase* builder = _task.Builder(); builder && !IsFigureComplete())
    map->SetBlockPartGoal(
        builder->GetNextBlockPartGoal(status.OpenedBlockPartCount, GameState::CurrentLevelTotalBlockPartCount), false);
  if (QZPfMergeBoard* board = map->MergeBoard()) {
    // Saved pieces that are invalid or that the board refuses are noted first and removed after
    // the loop, so the status is not changed while its pieces are being walked. Nothing is saved
    // here; the removal goes out with a later status save.
    std::vector<std::int32_t> unusable;
    for (const auto& [position, piece] : status.GetAllRetainedBlockPiece())
      if (!ArchiveStatus::IsBoardPiece(position, piece) || !board->SetBlockPiece(position, piece, false))
        unusable.push_back(position);
    for (std::int32_t position : unusable) status.RemoveBlockPieceFrom(position);
  }
}

bool Pieces::_ResumeFlow() {
  ArchiveManager* archive = Archive();
  if (!archive) return false;
  if (IsFigureComplete()) {
    // The last step showed but the level never completed: straight to the finish.
    _task.Steps()._FinishFigure();
    return false;
  }
  _task._EnableAllInput(true);
  // The saved flag means the pieces were already spent on a part, so its copies are made again at
  // once and free. Otherwise the restored board may already cover the goal, which is tested right
  // away instead of waiting for a purchase or merge.
  if (archive->Status().BlockPartCreated)
    _AddBlockPart(true);
  else
    _TryAddSubSetBlockAutomatically();
  return true;
}

// ---------------------------------------------------------------- buying and collecting

void Pieces::_AddBlockPiece(QZBlockPieceType type, bool bFree) {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  QZPfMergeBoard* board = map ? map->MergeBoard() : nullptr;
  if (!archive || !board) return;
  ArchiveStatus& status = archive->Status();
  if (!status.HasSpaceToAddBlockPiece()) return;
  // The cost is fixed before the status changes and is charged only after the board has accepted
  // the piece, so a full board or a refused placement costs nothing.
  const float cost = PieceCost();
  ArchiveItems& items = archive->Items();
  if (!bFree && cost > items.Money()) return;
  const int position = board->GetEmptySlotPosition();
  if (position < 0 || !board->SetBlockPiece(position, type, true)) return;
  status.SetBlockPieceAt(position, type);
  status.NumberOfBlockPieceCreated += 1;
  archive->SaveArchiveStatus();
  if (!bFree) {
    items.SetMoney(items.Money() - cost);
    archive->SaveArchiveItems();
    BroadcastMoney(items);
  }
  _RefreshSubSetGoalStatus();
  // Counting stops once the count is above 1; later purchases leave it alone.
  if (TutorialCount(Define::TutorialIDAddBlockPiece) <= 1) AddTutorialCount(Define::TutorialIDAddBlockPiece);
  // This may start a collection, so the merge hint and the button refresh come after it and see
  // the resulting state.
  _TryAddSubSetBlockAutomatically();
  _task.Tutorials()._ShowTutorialMergeIfPossible();
  _task.Hud()._RefreshHUDButtons();
}

void Pieces::_AddNextBlockPiece(bool bFree) {
  if (ArchiveManager* archive = Archive())
    _AddBlockPiece(static_cast<QZBlockPieceType>(archive->Status().UsableBlockPieceBaseLevel() + 1), bFree);
}

void Pieces::_RefreshSubSetGoalStatus() {
  if (QZPfEnvironmentBase* map = _task.Map()) map->RefreshBlockPartGoalStatus();
}

void Pieces::_TryAddSubSetBlockAutomatically() {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  QZInstallByDragAndDrop* installer = _task.Installer();
  // A complete figure has no next part: its last goal is never collected again.
  if (!archive || !map || !installer || IsFigureComplete()) return;
  // The pieces of the last collection still fly back to their pool meanwhile.
  if (!_phase.Is(BuildPhase::BuyingPieces) || _collecting.Running()) return;
  const PieceGoal* goal = map->GetBlockPartGoal();
  if (!goal) return;
  auto positions = archive->Status().FindBlockPiecePositions(goal);
  if (!positions || positions->empty()) return;
  // The phase moves before the routine starts, so a further purchase or merge during the
  // collection stops at the phase test above.
  if (!MoveTo(BuildPhase::CollectingPieces)) return;
  // The installer's drag mode at once keeps its input on the copies to come.
  installer->SetDragAndDropMode(true);
  _collecting = _task.StartRoutine(_CoroutineAddSubSetBlock(std::move(*positions)));
}

// The positions are taken by value because the routine outlives its caller; a reference would
// dangle after the first wait.
tb::Routine Pieces::_CoroutineAddSubSetBlock(std::vector<std::int32_t> spotsForSubSetBlock) {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  QZPfMergeBoard* board = map ? map->MergeBoard() : nullptr;
  if (!archive || !board) co_return;
  ArchiveStatus& status = archive->Status();
  for (std::int32_t position : spotsForSubSetBlock) status.SetBlockPieceAt(position, QZBlockPieceType::None);
  archive->SaveArchiveStatus();
  _flyingPieces.clear();
  for (std::int32_t position : spotsForSubSetBlock)
    if (QZPfBlockPiece* piece = board->PopupBlockPiece(position)) _flyingPieces.emplace_back(piece);
  // From this save on, a restart during the flight goes through _ResumeFlow straight to the
  // copies, since the pieces have already left the saved board.
  status.BlockPartCreated = true;
  archive->SaveArchiveStatus();
  _task.Hud()._RefreshHUDButtons();
  co_await tb::WaitSeconds(kCollectLiftWait);

  const tb::Vec3 target = DropPosition();
  RandomGenerator& random = RandomGenerator::Instance();
  for (const auto& piece : _flyingPieces) {
    // Time has passed since the pieces were taken, so each handle is checked again here and before
    // its return to the pool.
    if (!piece) continue;
    const float x = random.GetRange(-0.2f, 0.2f);
    const float y = random.GetRange(-0.1f, 0.1f);
    const float z = random.GetRange(-0.2f, 0.2f);
    // The small random offset, up to 0.2 sideways and 0.1 in height, spreads the pieces around the
    // target instead of stacking them on one point.
    piece->MoveTo(target + tb::Vec3(x, y, z), kCollectFlyDuration);
  }
  // The copies appear at 80% of the flight. With a flight of 1 second that is a wait of 0.8, then
  // 0.3 more, so the pieces go back to the pool 0.1 seconds after landing.
  co_await tb::WaitSeconds(0.8f * kCollectFlyDuration);

  _AddBlockPart(true);
  co_await tb::WaitSeconds(0.2f * kCollectFlyDuration + 0.1f);

  ObjectPoolManager* pool = Pool();
  // The list is shared by all collections, which is why no new one may begin while this routine
  // runs: it would clear the list before these pieces were returned.
  for (const auto& piece : _flyingPieces)
    if (pool && piece) pool->ReturnBlockPiece(piece.Get());
  _flyingPieces.clear();
}

void Pieces::_AddBlockPart(bool bFree) {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  QZInstallByDragAndDrop* installer = _task.Installer();
  if (!archive || !map || !installer || IsFigureComplete()) return;
  if (!bFree && PieceCost() > archive->Items().Money()) return;
  ArchiveStatus& status = archive->Status();
  installer->Cleanup();
  PartList targets;
  const auto copies = map->CreateNextBlockParts(targets);
  if (!copies || copies->empty()) {
    // Nothing to drag: leave the way open for the next collection rather than stall.
    installer->SetDragAndDropMode(false);
    // The tracker refuses and logs a move to the phase it is already in, hence the test. Both
    // flags are then cleared and saved so that a restart returns to buying.
    if (!_phase.Is(BuildPhase::BuyingPieces)) MoveTo(BuildPhase::BuyingPieces);
    status.BlockPartCreated = false;
    status.IsNextPartReady = false;
    archive->SaveArchiveStatus();
    _task.Hud()._RefreshHUDButtons();
    return;
  }
  status.IsNextPartReady = true;
  archive->SaveArchiveStatus();
  installer->SetDragAndDropObject(*copies, targets);
  // Copies may be made anew while they wait: a collection begun before the
  // level started ends after the saved copies came back.
  if (!_phase.Is(BuildPhase::InstallingCopies)) MoveTo(BuildPhase::InstallingCopies);
  // The places are kept so that PlaceOf can find the home of a dragged copy.
  _copyPlaces = targets;
  map->EnableAnimationEvent(false);
  // `copies` is known to hold at least one entry here, but `targets` may be empty, and the
  // tutorial then gets a null target.
  _task.Tutorials()._ShowTutorialDragAndDropIfPossible(copies->front().Get(),
                                                       targets.empty() ? nullptr : targets.front().Get());
  status.BlockPartCreated = true;
  archive->SaveArchiveStatus();
  _task.Hud()._RefreshHUDButtons();
}

void Pieces::_OnBlockPieceMerged() {
  _task.Tutorials()._OnBlockPieceMerged();
  // The goal status is brought up to date before the collection test, as a merge may yield the
  // last piece that was needed.
  _RefreshSubSetGoalStatus();
  _TryAddSubSetBlockAutomatically();
  _task.Hud()._RefreshHUDButtons();
}

void Pieces::_OnBlockPieceTrashCanned() {
  // No collection is tried here: throwing a piece away cannot cover a goal that was not covered
  // before.
  _RefreshSubSetGoalStatus();
  _task.Hud()._RefreshHUDButtons();
}
