// The build task's steps from the installed copies on: the drags of the
// copies, the part revealed when the last one is home, the next goal, and at
// 100 % the figure's finish action and the level's completion.
#pragma once

#include "engine/core/Routine.h"

class QZBlockPartBase;
class QZPfBlockBuilderBase;
class QZTaskMyGameBaseClickAndInstall;

class BuildTaskSteps {
 public:
  explicit BuildTaskSteps(QZTaskMyGameBaseClickAndInstall& task) : _task(task) {}

  // Shows the steps the save has opened (clamped to the figure's).
  void _ShowOpenedBlockParts();
  void _OnDragAndDropComplete(bool success, QZBlockPartBase* drag, QZBlockPartBase* drop);
  void _OnDragBegin();
  void _OnDragEnd();
  void _ShowNextBlockPart(bool ignoreEffect, bool showShakeEffect);
  // The figure's finish action, or the completion at once without one.
  void _FinishFigure();
  void _OnCompleteBlockFinishAction(QZPfBlockBuilderBase* blockBuilder);
  void ShowHint(bool bFree);

 private:
  tb::Routine _CoroutineProcessCompleteLevel(float delay);

  QZTaskMyGameBaseClickAndInstall& _task;
};
