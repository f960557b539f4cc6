/*
 * Reads the level index and the money afresh on each refresh, so the menu keeps no copy of either
 * and a change shows only after _RefreshUI runs. Presses arrive through the action names
 * registered in Describe. Play, Setting and skip go on to the object returned by Controller() and
 * do nothing when it is null.
 */
#include "ui/QZPfUIMenuMain.h"

#include "engine/tween/Tweens.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "level/ControllerGame.h"
#include "managers/Managers.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMenuMain);

void QZPfUIMenuMain::Describe(tb::Fields<QZPfUIMenuMain>& f) {
  using M = QZPfUIMenuMain;
  f.Add("_money", &M::_money).Add("_textLevel", &M::_textLevel);
  tb::UIActions::Register<M>("_OnButtonPlay", &M::_OnButtonPlay);
  tb::UIActions::Register<M>("_OnButtonSetting", &M::_OnButtonSetting);
  tb::UIActions::Register<M>("_OnButtonPlayForSpecialLevel", &M::_OnButtonPlayForSpecialLevel);
  tb::UIActions::Register<M>("_OnButtonSkipForSpecialLevel", &M::_OnButtonSkipForSpecialLevel);
}

void QZPfUIMenuMain::_RefreshUI() {
  Managers* hub = Managers::Instance();
  // The index counts from 0 and the label from 1, so index 0 reads "1". Without a level manager
  // the label keeps its text.
  if (LevelManager* level = hub ? hub->Level() : nullptr)
    uisupport::SetText(_textLevel.Get(), std::to_string(level->GetCurrentVirtualLevelIndex() + 1));
  ArchiveManager* archive = uisupport::Archive();
  if (_money && archive) _money->set_Money(archive->Items().Money());
}

void QZPfUIMenuMain::_OnButtonPlay() {
  // _OnRewardADComplete also comes through here, so a step added to this method runs after a
  // rewarded video too.
  if (ControllerGame* c = Controller()) c->OnButtonPlay();
}

// Setting and skip need the controller, as Play does.
void QZPfUIMenuMain::_OnButtonSetting() {
  ControllerGame* c = Controller();
  if (!c) return;
  uisupport::PlayClick();
  c->OnButtonSettingFromPlay();
}

void QZPfUIMenuMain::_OnButtonPlayForSpecialLevel() { uisupport::PlayClick(); }

void QZPfUIMenuMain::_OnButtonSkipForSpecialLevel() {
  ControllerGame* c = Controller();
  if (!c) return;
  uisupport::PlayClick();
  Managers* hub = Managers::Instance();
  // The clear is reported before GoToNextLevel, which runs even when there is no level manager to
  // tell.
  if (LevelManager* level = hub ? hub->Level() : nullptr) level->NotifyCurrentLevelCleared();
  c->GoToNextLevel();
}

void QZPfUIMenuMain::_OnRewardADComplete(bool bSuccess, bool bComplete, QZRewardElement::QZRewardMainType,
                                         QZRewardElement::QZRewardSubType, float) {
  // Both flags must be true: (true, false) leads to the notice just as (false, false) does.
  if (bSuccess && bComplete)
    _OnButtonPlay();
  else
    uisupport::ShowFailureToast(std::string(Define::TextMsgFailedToLoadVideoAD));
}

void QZPfUIMenuMain::_ShowButtonClickEffect(tb::Transform* button, const tb::Vec3& scaleFrom) {
  if (!button) return;
  // Ends a pulse still running from an earlier call. From scale 1 the new one grows to 1.1 in 0.1
  // s and returns in another 0.1 s, so it ends at scaleFrom.
  tb::Kill(button);
  tb::DOScale(button, scaleFrom * 1.1f, 0.1f).From(scaleFrom).SetLoops(2, tb::LoopType::Yoyo);
}
