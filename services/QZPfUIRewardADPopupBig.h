// The big reward-ad popup: an auto-click and a double-income content part,
// their descriptions, a countdown fill and its buttons (bound when every part
// is there). Only the auto-click part ever shows, for BoosterAutoClick.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/QZPfUIRewardADBase.h"

class QZPfUIRewardADPopupBig : public QZPfUIRewardADBase {
 public:
  QZPfUIRewardADPopupBig() { Duration = 15.0f; }
  void set_RewardValue(float value) override;

  static void Describe(tb::Fields<QZPfUIRewardADPopupBig>& f) {
    f.Inherit<QZPfUIRewardADBase>()
        .Add("_objRootAutoClick", &QZPfUIRewardADPopupBig::_objRootAutoClick)
        .Add("_objRootDoubleIncome", &QZPfUIRewardADPopupBig::_objRootDoubleIncome)
        .Add("_btnExitAutoClick", &QZPfUIRewardADPopupBig::_btnExitAutoClick)
        .Add("_btnExitDoubleIncome", &QZPfUIRewardADPopupBig::_btnExitDoubleIncome)
        .Add("_btnAccetpt", &QZPfUIRewardADPopupBig::_btnAccetpt)
        .Add("_textDescriptionAutoClick", &QZPfUIRewardADPopupBig::_textDescriptionAutoClick)
        .Add("_textDescriptionDoubleIncome", &QZPfUIRewardADPopupBig::_textDescriptionDoubleIncome)
        .Add("_progressFill", &QZPfUIRewardADPopupBig::_progressFill);
  }

 protected:
  void _MyAwake() override;
  void _OnShowing() override;
  void _UpdateProgress(float progress) override;

 private:
  tb::Handle<tb::SceneObject> _objRootAutoClick, _objRootDoubleIncome;
  tb::Handle<tb::Button> _btnExitAutoClick, _btnExitDoubleIncome, _btnAccetpt;
  tb::Handle<tb::Text> _textDescriptionAutoClick, _textDescriptionDoubleIncome;
  tb::Handle<tb::Image> _progressFill;
};
