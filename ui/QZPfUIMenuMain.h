// The play scene's main menu (UI mode Main): the number of the level about
// to be played and the money, with Play, Setting and the special-level
// buttons, which go to the play-scene controller.
#pragma once

#include "engine/ui/Text.h"
#include "level/QZPfUIMenuMainBase.h"
#include "managers/QZRewardElement.h"
#include "ui/QZPfUIMoney.h"

class QZPfUIMenuMain : public QZPfUIMenuMainBase {
 public:
  void OnEnable() override { _RefreshUI(); }

  void _OnButtonPlay();
  void _OnButtonSetting();
  void _OnButtonPlayForSpecialLevel();
  void _OnButtonSkipForSpecialLevel();
  // A rewarded video's close: plays on a complete one, else a notice.
  void _OnRewardADComplete(bool bSuccess, bool bComplete, QZRewardElement::QZRewardMainType rewardMainType,
                           QZRewardElement::QZRewardSubType rewardSubType, float rewardValue);
  void _OnCharacterLevelUpgraded() { _RefreshUI(); }
  void _ShowButtonClickEffect(tb::Transform* button, const tb::Vec3& scaleFrom);

  tb::Text* levelLabel() const { return _textLevel.Get(); }
  QZPfUIMoney* money() const { return _money.Get(); }

  static void Describe(tb::Fields<QZPfUIMenuMain>& f);

 private:
  void _RefreshUI();

  tb::Handle<QZPfUIMoney> _money;
  tb::Handle<tb::Text> _textLevel;
};
