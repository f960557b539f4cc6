/*
 * Takes a build step from the dropped copies to the revealed part, and the last step on to the end
 * of the level. _OnDragAndDropComplete closes an install and calls _ShowNextBlockPart, which
 * raises the saved part count and then either sets the next goal or hands over to _FinishFigure.
 * From there the completion routine books the figure in the archive and reports the task as
 * complete.
 */
#include "level/BuildTaskSteps.h"

#include <algorithm>
#include <vector>

#include "blocks/QZPfBlockBuilderBase.h"
#include "foundation/GameState.h"
#include "level/BuildTaskShared.h"
#include "level/LevelHub.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "managers/IEffectBurst.h"

using namespace buildtask;
using Steps = BuildTaskSteps;

void Steps::_ShowOpenedBlockParts() {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  if (!archive || !map) return;
  // A save may claim more steps than this figure has (or fewer than none).
  ArchiveStatus& status = archive->Status();
  // With 12 parts in the figure, a saved 15 becomes 12 and a saved -1 becomes 0. The corrected
  // count stays in the status for the code that reads it later.
  status.OpenedBlockPartCount = std::clamp(status.OpenedBlockPartCount, 0, map->GetTotalBlockPartCount());
  // Parts opened earlier return without effect or shake, and without the counting and bonuses of
  // _ShowNextBlockPart.
  for (int i = 0; i < status.OpenedBlockPartCount; ++i) map->ShowNextBlockPart(false, true, false);
}

void Steps::_OnDragBegin() {
  // Otherwise the same finger movement could drag a copy and swipe at once; _OnDragEnd must follow
  // to turn swiping back on.
  if (QZInputHandlerSwipeLeftRight* swipe = _task.SwipeHandler()) swipe->SetEnabled(false);
}

void Steps::_OnDragEnd() {
  if (QZInputHandlerSwipeLeftRight* swipe = _task.SwipeHandler()) swipe->SetEnabled(true);
}

void Steps::_OnDragAndDropComplete(bool success, QZBlockPartBase* drag, QZBlockPartBase* drop) {
  // Success stands for the whole install. While copies are still to be placed this branch only
  // gives feedback, at the drop place if there is one, and leaves phase and save untouched.
  if (!success) {
    if (drop) {
      ObjectPoolManager* pool = Pool();
      LevelHub::StartEffectAt(pool ? pool->PopupEffectBlockPartAdded<IEffectBurst>(nullptr) : nullptr,
                              drop->GetEffectMainPosition());
      drop->ShowShakeEffect();
    }
    Sound(&AudioManager::PlaySfxBlockPartAdded);
    Vibrate(&HapticManager::HapticBlockPartAdded);
    return;
  }
  // The last copy is home: the part shows and buying goes on (or the figure finishes).
  _task.Pieces().MoveTo(BuildPhase::BuyingPieces);
  ArchiveManager* archive = Archive();
  if (!archive) return;
  if (QZInstallByDragAndDrop* installer = _task.Installer()) installer->Cleanup();
  QZPfBlockBuilderBase* builder = _task.Builder();
  if (builder && drag) builder->ShowHint(drag->ID(), false, true);
  _task.Tutorials()._OnCopiesInstalled();
  if (builder) builder->EnableAnimationEvent(true);
  ArchiveStatus& status = archive->Status();
  status.IsNextPartReady = false;
  archive->SaveArchiveStatus();
  _ShowNextBlockPart(true, true);
  // Cleared only after the reveal, so the save made inside _ShowNextBlockPart has the new part
  // count before this flag goes.
  status.BlockPartCreated = false;
  archive->SaveArchiveStatus();
  _task.Hud()._RefreshHUDButtons();
  // Must follow the reveal, which has set the next goal by now unless the figure is complete.
  _task.Pieces()._TryAddSubSetBlockAutomatically();
  _task.Rewards()._TryToShowIntermediateBonus();
}

void Steps::ShowHint(bool /*bFree*/) {
  QZInputHandlerTap* tap = _task.TapHandler();
  if (!tap || !tap->GetEnabled() || GameState::gameState != GameState::State::Playing) return;
  QZPfBlockBuilderBase* builder = _task.Builder();
  if (!builder || !_task.IsWaitingForInstall()) return;
  std::vector<int> ids;
  for (const auto& copy : _task.CopiesToInstall())
    if (copy) ids.push_back(copy->ID());
  // Copies whose handle is empty were skipped, and with none left the builder is not asked at all.
  if (!ids.empty()) builder->ShowHint(ids, true, true);
}

void Steps::_ShowNextBlockPart(bool ignoreEffect, bool showShakeEffect) {
  ArchiveManager* archive = Archive();
  QZPfBlockBuilderBase* builder = _task.Builder();
  // Keeps the count from growing past the figure's last part.
  if (!archive || !builder || BuildTaskPieces::IsFigureComplete()) return;
  QZPfEnvironmentBase* map = _task.Map();
  map->ShowNextBlockPart(false, ignoreEffect, showShakeEffect);
  ArchiveStatus& status = archive->Status();
  // Raised before the completeness is read and the next goal is chosen, as the goal is looked up
  // by the new count.
  status.OpenedBlockPartCount += 1;
  status.WheelRotationCount = 0;
  archive->SaveArchiveStatus();
  _task.Hud()._RefreshHUDButtons();
  const float c = GameState::GetBlockCompleteness();
  _task.Hud()._UpdateUILevelProgress(c);
  _task.Rewards()._TryProvideGemBonusInLevel(c);
  // At 0.9 the next goal is set and the flow goes on; at 1.0 there is no further goal and the
  // figure finishes.
  if (c < 1.0f) {
    map->SetBlockPartGoal(
        builder->GetNextBlockPartGoal(status.OpenedBlockPartCount, GameState::CurrentLevelTotalBlockPartCount), true);
    return;
  }
  _FinishFigure();
}

void Steps::_FinishFigure() {
  _task.Pieces().MoveTo(BuildPhase::FinishingFigure);
  QZPfBlockBuilderBase* builder = _task.Builder();
  if (builder && builder->CanExecuteFinishAction(false, false)) {
    _task.Map()->ShowSuccessEffect();
    builder->ExecuteBlockFinishAction(
        false, On<QZPfBlockBuilderBase*>(&_task, [this](QZPfBlockBuilderBase* b) { _OnCompleteBlockFinishAction(b); }));
  } else {
    // A figure without a finish action completes at once rather than never.
    _task.StartRoutine(_CoroutineProcessCompleteLevel(0.0f));
  }
}

void Steps::_OnCompleteBlockFinishAction(QZPfBlockBuilderBase* /*blockBuilder*/) {
  _task.StartRoutine(_CoroutineProcessCompleteLevel(0.0f));
}

tb::Routine Steps::_CoroutineProcessCompleteLevel(float delay) {
  // Already done when coming from _FinishFigure; the test spares a second move to the same phase.
  if (_task.Phase() != BuildPhase::FinishingFigure) _task.Pieces().MoveTo(BuildPhase::FinishingFigure);
  _task._EnableAllInput(false);
  ArchiveManager* archive = Archive();
  QZPfBlockBuilderBase* builder = _task.Builder();
  const auto figure = builder ? builder->BlockType() : DescriptorElement::QZBlockType::None;
  // All of this is stored before the first wait, so leaving the game during the pause does not
  // lose the figure.
  if (archive) {
    archive->Items().AddBlock(figure);
    archive->SaveArchiveItems();
    archive->Status().LastOpenedBlockType = figure;
    archive->SaveArchiveStatus();
    archive->GalleryIncome().AddGalleryIncomeEarningBlock(figure);
    archive->SaveArchiveGalleryIncome();
  }
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  // Comes on top of the delay: 0 gives one second in all, 0.5 gives one and a half.
  co_await tb::WaitSeconds(1.0f);
  // Set before the task reports completion, from the type read before the waits, so the builder is
  // not needed any more.
  GameState::GameResultBlockType = figure;
  _task.InvokeTaskComplete(0.0f, true, true);
}
