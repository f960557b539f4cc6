/*
 * Chooses which tutorial hint may appear and keeps hold of the ones on screen. A routine polls for
 * the three button masks, while the other hints wait to be called. All masks share one handle, so
 * the first to be created blocks the rest; the tap, merge and drag hints have a handle each. Saved
 * show counts decide whether a hint is still due and also chain them, as one hint's count opens
 * the way for another.
 */
#include "level/BuildTaskTutorials.h"

#include <string>

#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfSubsetGoal.h"
#include "foundation/Define.h"
#include "level/BuildTaskShared.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"

using namespace buildtask;
using QZBlockPieceType = DescriptorElement::QZBlockPieceType;

// Null means that no mask can be shown now. Callers then return false before they count anything,
// so the hint stays due for a later try.
QZPfUITutorialReverseMaskBase* BuildTaskTutorials::_CreateTutorialMask() {
  if (_tutorialMask) return nullptr;  // one overlay at a time: masks never stack
  if (_task.IsTaskCompleted()) return nullptr;
  ObjectPoolManager* pool = Pool();
  QZPfUITutorialReverseMaskBase* mask =
      pool ? pool->CreateUITutorialReverseMask<QZPfUITutorialReverseMaskBase>(_task.transform()) : nullptr;
  _tutorialMask = mask;
  return mask;
}

void BuildTaskTutorials::_CloseTutorialMask() {
  QZPfUITutorialReverseMaskBase* mask = _tutorialMask.Get();
  // The handle is emptied first, so a new mask can be created at once even though the old object
  // lasts until the frame ends.
  _tutorialMask = nullptr;
  if (!mask) return;
  mask->object()->SetActive(false);  // off the screen now; gone at a frame's end
  tb::Destroy(mask->object());
}

void BuildTaskTutorials::_ReturnTutorialDragAndDrop(tb::Handle<QZPfUITutorialDragAndDropBase>& hint) {
  QZPfUITutorialDragAndDropBase* shown = hint.Get();
  // Empties the caller's own handle before the pool gets the object back, so that a pooled hint
  // cannot be reached through it.
  hint = nullptr;
  if (ObjectPoolManager* pool = Pool(); pool && shown) pool->ReturnUITutorialDragAndDropBlock(shown);
}

void BuildTaskTutorials::_ReturnTutorialTap() {
  QZPfUITutorialTapBase* shown = _tutorialTapFast.Get();
  _tutorialTapFast = nullptr;
  if (ObjectPoolManager* pool = Pool(); pool && shown) pool->ReturnUITutorialTapFast(shown);
}

void BuildTaskTutorials::_OnCopiesInstalled() {
  ArchiveManager* archive = Archive();
  // Counts only when the drag hint was up, and only now that the copies are installed: a player
  // who leaves midway gets the hint again. The count for level 0 also unlocks the income tutorial.
  if (!archive || !_tutorialDragAndDropBlock) return;
  archive->Tutorial().AddTutorialDragAndInstallShowCount(VirtualLevelIndex(), 1);
  archive->SaveArchiveTutorial();
  _ReturnTutorialDragAndDrop(_tutorialDragAndDropBlock);
}

tb::Routine BuildTaskTutorials::_CoroutineCheckTutorial() {
  co_await tb::WaitSeconds(0.5f);
  // Has no end of its own and runs until the routine is stopped.
  while (true) {
    QZInputHandlerTap* tap = _task.TapHandler();
    if (!tap || !tap->GetEnabled()) co_await tb::WaitSeconds(0.5f);
    // The order is a priority, as an earlier mask takes the one place there is. A round with tap
    // input on that shows just this mask lasts one second, half for the hint and half at the end.
    if (_ShowTutorialUpgradeIncomeLevel()) co_await tb::WaitSeconds(0.5f);
    if (_ShowTutorialAddBlockPieceIfPossible()) co_await tb::WaitSeconds(0.5f);
    _ShowTutorialTargetImageIfPossible();
    co_await tb::WaitSeconds(0.5f);
  }
}

bool BuildTaskTutorials::_ShowTutorialTapIfPossible() {
  if (TutorialsOff() || _tutorialTapFast || _task.Earning()._IsAutoTapActive()) return false;
  // Same as count >= maximum: with a maximum of 3, the counts 0, 1 and 2 still show the hint and 3
  // does not.
  if (TutorialCount(Define::TutorialIDTapFast) > Define::TutorialMaxCountTapFast - 1) return false;
  // The tap hint waits until the income tutorial has been shown.
  if (TutorialCount(Define::TutorialIDUpgradeIncomeLevel) <= 0) return false;
  ObjectPoolManager* pool = Pool();
  auto* hint = pool ? pool->PopupUITutorialTapFast<QZPfUITutorialTapBase>(_task.transform()) : nullptr;
  if (!hint) return false;
  _tutorialTapFast = hint;
  hint->onStop = On<>(&_task, [this] {
    // Returning the hint drops this very action: nothing of it is read after.
    BuildTaskTutorials* self = this;
    self->_task.Earning().RestartTapHintWait();
    self->_ReturnTutorialTap();
  });
  // Started only after onStop is set, so an early stop still finds its handler.
  hint->StartTutorial();
  AddTutorialCount(Define::TutorialIDTapFast);
  return true;
}

bool BuildTaskTutorials::_ShowTutorialUpgradeIncomeLevel() {
  ArchiveManager* archive = Archive();
  QZPfUIMenuPlayingBase* menu = _task.MenuPlaying();
  if (TutorialsOff() || !archive || !menu) return false;
  if (TutorialCount(Define::TutorialIDUpgradeIncomeLevel) != 0) return false;
  // Due only after an install on level 0 that was guided by the drag hint.
  if (archive->Tutorial().GetTutorialDragAndInstallShowCount(0) <= 0) return false;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(menu->GetPositionUpgradeIncomeButton());
  mask->SetTutorialDescription(std::string(Define::TextTutorialFreeUpgradeIncomeLevel));
  mask->OnTutorialButtonClicked = On<>(&_task, [this] {
    _task.Earning()._UpgradeLevelIncome(true);
    Sound(&AudioManager::PlaySfxButtonClick);
    if (QZPfUIMenuPlayingBase* hud = _task.MenuPlaying()) hud->ShowEffectButtonClickUpgradeIncomeLevel();
  });
  mask->StartEffect();
  // Counted on showing, not on the click, so this mask appears once even if its button is never
  // pressed.
  AddTutorialCount(Define::TutorialIDUpgradeIncomeLevel);
  return true;
}

bool BuildTaskTutorials::_ShowTutorialAddBlockPieceIfPossible() {
  QZPfUIMenuPlayingBase* menu = _task.MenuPlaying();
  if (TutorialsOff() || !menu || _task.GuideImage()) return false;
  // Counts 0 and 1 still allow the mask, so it can come twice, but not before the target image
  // tutorial has been clicked through. The count is read here, not raised.
  if (TutorialCount(Define::TutorialIDAddBlockPiece) > 1 || TutorialCount(Define::TutorialIDUIGuide) <= 0) return false;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(menu->GetPositionAddBlockButton());
  mask->OnTutorialButtonClicked = On<>(&_task, [this] {
    // False makes this a paid piece, unlike the free one from a rewarded video.
    _task.Pieces()._AddNextBlockPiece(false);
    Sound(&AudioManager::PlaySfxButtonClick);
    if (QZPfUIMenuPlayingBase* hud = _task.MenuPlaying()) hud->ShowEffectButtonClickAddBlockPiece();
  });
  mask->StartEffect();
  return true;
}

bool BuildTaskTutorials::_ShowTutorialTargetImageIfPossible() {
  QZPfUIMenuPlayingBase* menu = _task.MenuPlaying();
  if (TutorialsOff() || !menu || TutorialCount(Define::TutorialIDUIGuide) != 0) return false;
  // The last slot is the target: with five items, index 4.
  QZProgressLevelItemBase* item = menu->GetLevelProgressItem(menu->GetLevelProgressItemCount() - 1);
  // Without a slot to point at there is nothing to mask.
  if (!item) return true;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(item->GetCenterPosition());
  mask->OnTutorialButtonClicked = On<>(&_task, [this] {
    Sound(&AudioManager::PlaySfxButtonClick);
    QZPfUIMenuPlayingBase* hud = _task.MenuPlaying();
    // Looked up anew on the click, since the menu and its slots may have changed while the mask
    // was up.
    QZProgressLevelItemBase* slot = hud ? hud->GetLevelProgressItem(hud->GetLevelProgressItemCount() - 1) : nullptr;
    if (!slot) return;
    // Counted on the click, not on showing, so a mask that was never pressed comes back. This
    // count also opens the way for the add-piece tutorial.
    AddTutorialCount(Define::TutorialIDUIGuide);
    _task.Hud()._OnUIMenuLevelProgressItem(slot);
  });
  mask->StartEffect();
  return true;
}

bool BuildTaskTutorials::_ShowTutorialShowRoomIfPossible() {
  ArchiveManager* archive = Archive();
  QZPfUIMenuPlayingBase* menu = _task.MenuPlaying();
  if (TutorialsOff() || !archive || !menu) return false;
  // Either count is enough to rule the mask out: a player who has already seen the income claim
  // tutorial needs no pointer to the button.
  if (TutorialCount(Define::TutorialIDShowRoomButton) != 0 || TutorialCount(Define::TutorialIDShowRoomIncomeClaim) != 0)
    return false;
  if (archive->Items().GetRetainedBlockCount() <= 0) return false;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(menu->GetPositionInventoryButton());
  mask->SetHandReverse(true);
  mask->OnTutorialButtonClicked = On<>(&_task, [this] { _task.Hud()._OnUIMenuInventoryButtonClicked(); });
  mask->StartEffect();
  AddTutorialCount(Define::TutorialIDShowRoomButton);
  return true;
}

bool BuildTaskTutorials::_ShowTutorialMergeIfPossible() {
  ArchiveManager* archive = Archive();
  QZPfEnvironmentBase* map = _task.Map();
  if (TutorialsOff() || !archive || !map || _tutorialMergeBlockPiece) return false;
  const int level = VirtualLevelIndex();
  // Once per virtual level, unlike the masks, which count over the whole game.
  if (archive->Tutorial().GetTutorialMergeShowCount(level) != 0) return false;
  QZPfSubsetGoal* goal = map->BlockPartGoal();
  QZPfMergeBoard* board = map->MergeBoard();
  if (!goal || !board) return false;
  // Two pieces of the level below the lowest wanted level above 1.
  const int lowest = static_cast<int>(goal->GetLowestTypeToMerge());
  // Level 1 has no lower level to merge from. With a lowest of 3, the board is asked for two
  // pieces that merge into level 3.
  if (lowest <= 1) return false;
  QZPfBlockPiece* from = nullptr;
  QZPfBlockPiece* to = nullptr;
  if (!board->GetMergeBlockPiecePair(static_cast<QZBlockPieceType>(lowest), from, to) || !from || !to) return false;
  ObjectPoolManager* pool = Pool();
  auto* hint = pool ? pool->PopupUITutorialDragAndDropBlock<QZPfUITutorialDragAndDropBase>(_task.transform()) : nullptr;
  if (!hint) return false;
  _tutorialMergeBlockPiece = hint;
  hint->StartTutorial(from->transform(), to->transform(), 0.3f);
  // Counted as soon as it is shown, whether or not the player merges.
  archive->Tutorial().AddTutorialMergeShowCouint(level, 1);
  archive->SaveArchiveTutorial();
  return true;
}

void BuildTaskTutorials::_ShowTutorialDragAndDropIfPossible(QZBlockPartBase* drag, QZBlockPartBase* drop) {
  ArchiveManager* archive = Archive();
  if (TutorialsOff() || !archive || !drag || !drop || _tutorialDragAndDropBlock) return;
  if (archive->Tutorial().GetTutorialDragAndInstallShowCount(VirtualLevelIndex()) != 0) return;
  ObjectPoolManager* pool = Pool();
  auto* hint = pool ? pool->PopupUITutorialDragAndDropBlock<QZPfUITutorialDragAndDropBase>(_task.transform()) : nullptr;
  if (!hint) return;
  // Nothing is counted here. The handle marks the hint as shown, and _OnCopiesInstalled relies on
  // it to count the tutorial and return the hint to the pool.
  _tutorialDragAndDropBlock = hint;
  hint->StartTutorial(drag->transform(), drop->transform(), 1.0f);
}
