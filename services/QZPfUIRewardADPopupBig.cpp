/*
 * Wires the popup's buttons to the base class's accept and cancel handlers, keeps both description
 * texts in step with the reward value, and turns countdown progress into a shrinking fill.
 */
#include "services/QZPfUIRewardADPopupBig.h"

#include <algorithm>

#include "engine/text/Format.h"

REGISTER_COMPONENT(QZPfUIRewardADPopupBig);

void QZPfUIRewardADPopupBig::_MyAwake() {
  if (!_objRootAutoClick || !_objRootDoubleIncome || !_btnExitAutoClick || !_btnExitDoubleIncome || !_btnAccetpt ||
      !_textDescriptionAutoClick || !_textDescriptionDoubleIncome || !_progressFill)
    return;
  _progressFill->set_fillAmount(1.0f);
  _btnExitAutoClick->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonCancel(); }));
  _btnExitDoubleIncome->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonCancel(); }));
  _btnAccetpt->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonOK(); }));
}

void QZPfUIRewardADPopupBig::set_RewardValue(float value) {
  QZPfUIRewardADBase::set_RewardValue(value);
  // Each text is checked by itself, so one that is absent does not keep the other from updating.
  if (_textDescriptionAutoClick) _textDescriptionAutoClick->set_text(tb::Format("Auto click for {0} seconds", value));
  if (_textDescriptionDoubleIncome)
    _textDescriptionDoubleIncome->set_text(tb::Format("Double income for {0} seconds", value));
}

void QZPfUIRewardADPopupBig::_OnShowing() { _ShowContentPart(_objRootAutoClick.Get(), _objRootDoubleIncome.Get()); }

void QZPfUIRewardADPopupBig::_UpdateProgress(float progress) {
  // Progress 0 gives a full bar and 0.25 gives 0.75; the clamp keeps progress above 1 from asking
  // for a negative fill.
  if (_progressFill) _progressFill->set_fillAmount(std::clamp(1.0f - progress, 0.0f, 1.0f));
}
