// The tutorials the build task shows while it runs: the reverse masks over
// the income, add-piece, target-image and showroom buttons (one at a time),
// the fast-tap hint and the merge and install drag hints, each capped by its
// count in the tutorial archive.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/QZPfUITutorialDragAndDropBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZPfUITutorialTapBase.h"

class QZBlockPartBase;
class QZTaskMyGameBaseClickAndInstall;

class BuildTaskTutorials {
 public:
  explicit BuildTaskTutorials(QZTaskMyGameBaseClickAndInstall& task) : _task(task) {}

  QZPfUITutorialTapBase* TutorialTapFast() const { return _tutorialTapFast.Get(); }
  QZPfUITutorialDragAndDropBase* TutorialDragAndDropBlock() const { return _tutorialDragAndDropBlock.Get(); }
  QZPfUITutorialDragAndDropBase* TutorialMergeBlockPiece() const { return _tutorialMergeBlockPiece.Get(); }
  QZPfUITutorialReverseMaskBase* TutorialMask() const { return _tutorialMask.Get(); }

  tb::Routine _CoroutineCheckTutorial();
  bool _ShowTutorialTapIfPossible();
  bool _ShowTutorialUpgradeIncomeLevel();
  bool _ShowTutorialAddBlockPieceIfPossible();
  bool _ShowTutorialTargetImageIfPossible();
  bool _ShowTutorialShowRoomIfPossible();
  bool _ShowTutorialMergeIfPossible();
  void _ShowTutorialDragAndDropIfPossible(QZBlockPartBase* drag, QZBlockPartBase* drop);
  void _CloseTutorialMask();
  // A merge ends the merge hint; the last copy installed ends (and counts) the install hint.
  void _OnBlockPieceMerged() { _ReturnTutorialDragAndDrop(_tutorialMergeBlockPiece); }
  void _OnCopiesInstalled();

 private:
  // A reverse mask under the task unless one is up already; null otherwise.
  QZPfUITutorialReverseMaskBase* _CreateTutorialMask();
  void _ReturnTutorialDragAndDrop(tb::Handle<QZPfUITutorialDragAndDropBase>& hint);
  void _ReturnTutorialTap();

  QZTaskMyGameBaseClickAndInstall& _task;
  tb::Handle<QZPfUITutorialTapBase> _tutorialTapFast;
  tb::Handle<QZPfUITutorialDragAndDropBase> _tutorialDragAndDropBlock;
  tb::Handle<QZPfUITutorialDragAndDropBase> _tutorialMergeBlockPiece;
  tb::Handle<QZPfUITutorialReverseMaskBase> _tutorialMask;
};
