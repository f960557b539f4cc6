// The build task's HUD wiring: the 14 actions of the playing menu, the level
// progress bar (on the HUD and on the success screen), the once-a-second
// refresh of the shop and showroom buttons and the figure's image guide.
#pragma once

#include "engine/core/Object.h"
#include "level/QZPfUIImageGuideBase.h"

class QZPfUIMenuPlayingBase;
class QZProgressLevelItemBase;
class QZTaskMyGameBaseClickAndInstall;

class BuildTaskHud {
 public:
  explicit BuildTaskHud(QZTaskMyGameBaseClickAndInstall& task) : _task(task) {}

  // The HUD the actions are set on; null without one.
  QZPfUIMenuPlayingBase* MenuPlaying() const;
  QZPfUIImageGuideBase* GuideImage() const { return _uiGuideImage.Get(); }

  // Sets the 14 actions into the task's whileAlive() set.
  void _RegisterUIMenuButtonHandler();
  void _RefreshHUDButtons();
  void _SetUpUILevelProgress();
  void _UpdateUILevelProgress(float completeness);
  void _UpdateUILevelProgressGemIcon();
  void _UpdateForShowroomButtonStatus(float deltaTime);

  // ---- What the 14 buttons do ----
  void _OnUIMenuInventoryButtonClicked();
  void _OnUIMenuLevelProgressItem(QZProgressLevelItemBase* item);
  void _OnUIMenuIncomeByMoney();
  void _OnUIMenuIncomeByAD();
  void _OnUIMenuAddBlockByMoney();
  void _OnUIMenuAddBlockByAD();
  void _OnUIMenuBoosterAutoTap();
  void _OnUIMenuBoosterAddAutoTap();
  void _OnUIMenuBoosterSpeedUp();
  void _OnUIMenuBoosterAddSpeedUp();
  void _OnUIMenuPurchaseShop();
  void _OnUIMenuAddMoney();
  void _OnUIMenuAddGem();
  void _OnUIMenuAddVideoTicket();

 private:
  QZTaskMyGameBaseClickAndInstall& _task;
  tb::Handle<QZPfUIImageGuideBase> _uiGuideImage;
  float _elapsedForShowroomButtonStatus = 0.0f;
};
