// The build task's piece flow up to the copies: pieces bought onto the merge
// board and merged, the goal's pieces collected into draggable copies of the
// next part (BuildTaskSteps takes it from the installed copies on). Where the
// flow is lives here, in one BuildPhase; every move of it goes through
// MoveTo.
#pragma once

#include <cstdint>
#include <vector>

#include "blocks/QZBlockPartBase.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Routine.h"
#include "foundation/DescriptorElement.h"
#include "level/BuildPhase.h"

class QZPfBlockPiece;
class QZTaskMyGameBaseClickAndInstall;

class BuildTaskPieces {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using PieceGoal = QZPfBlockBuilderBase::PieceGoal;
  using PartList = std::vector<tb::Handle<QZBlockPartBase>>;

  // Timings of a collection: pieces leave the board, wait, fly to the drop
  // point, the copies appear, the flown pieces go back to their pool.
  static constexpr float kCollectLiftWait = 0.5f;
  static constexpr float kCollectFlyDuration = 0.25f;

  explicit BuildTaskPieces(QZTaskMyGameBaseClickAndInstall& task) : _task(task) {}

  BuildPhase Phase() const { return _phase.Current(); }
  // The one way the phase moves; an illegal move is refused and logged.
  bool MoveTo(BuildPhase to) { return _phase.MoveTo(to); }
  const PieceGoal* CurrentGoal() const;
  // The pieces of the last collection are still on their way.
  bool IsCollectionPending() const { return _collecting.Running(); }
  bool IsWaitingForInstall() const;
  PartList CopiesToInstall() const;
  QZBlockPartBase* PlaceOf(const QZBlockPartBase* copy) const;
  tb::Vec3 DropPosition() const;
  float PieceCost() const;
  bool CanBuyPiece() const;
  static bool IsFigureComplete();

  // ---- Level start ----
  // The next goal and the saved board; entries that cannot lie on it are dropped.
  void _RestoreBoard();
  // Picks the flow up where the save left it: the copies or the board, with
  // input on; false when the figure was complete and goes straight to its finish.
  bool _ResumeFlow();

  // ---- Pieces and collecting ----
  void _AddBlockPiece(QZBlockPieceType type, bool bFree);
  // A piece of the level above the usable base level.
  void _AddNextBlockPiece(bool bFree);
  void _RefreshSubSetGoalStatus();
  void _TryAddSubSetBlockAutomatically();
  // The copies of the next part, handed to the installer.
  void _AddBlockPart(bool bFree);
  void _OnBlockPieceMerged();
  void _OnBlockPieceTrashCanned();

 private:
  tb::Routine _CoroutineAddSubSetBlock(std::vector<std::int32_t> spotsForSubSetBlock);

  QZTaskMyGameBaseClickAndInstall& _task;
  BuildPhaseTracker _phase;
  tb::RoutineHandle _collecting;
  std::vector<tb::Handle<QZPfBlockPiece>> _flyingPieces;
  // The places on the figure of the copies handed to the installer.
  PartList _copyPlaces;
};
