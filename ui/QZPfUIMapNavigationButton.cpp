/*
 * Status and price each have a setter that stores and redraws, and Start draws both once for
 * values that were there beforehand. The pivot's object decides visibility, while this component's
 * own object carries the effects that a click or an animated show starts.
 */
#include "ui/QZPfUIMapNavigationButton.h"

#include "foundation/UmbGlobal.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMapNavigationButton);

void QZPfUIMapNavigationButton::Describe(tb::Fields<QZPfUIMapNavigationButton>& f) {
  using B = QZPfUIMapNavigationButton;
  f.Add("_pivot", &B::_pivot)
      .Required()
      .Add("_btnPurchased", &B::_btnPurchased)
      .Required()
      .Add("_btnNotPurchased", &B::_btnNotPurchased)
      .Required()
      .Add("_btnDisabled", &B::_btnDisabled)
      .Required()
      .Add("_textMainTitle", &B::_textMainTitle)
      .Add("_textPrices", &B::_textPrices)
      .Add("_price", &B::_price)
      .Add("_mainTitle", &B::_mainTitle);
  tb::UIActions::Register<B>("_OnButtonClicked", &B::_OnButtonClicked);
}

void QZPfUIMapNavigationButton::Awake() {
  if (!_pivot || !_btnPurchased || !_btnNotPurchased || !_btnDisabled) return;
  // Reached only with the pivot and all three faces set; otherwise the effect list stays empty and
  // _StartFxes does nothing.
  for (QZFXBase* fx : object()->GetComponents<QZFXBase>()) _fxes.emplace_back(fx);
}

void QZPfUIMapNavigationButton::Start() {
  _UpdateUIButtonStatus();
  _UpdateUIPrice();
}

void QZPfUIMapNavigationButton::set_Price(float price) {
  _price = price;
  _UpdateUIPrice();
}

void QZPfUIMapNavigationButton::set_MainTitle(const std::string& title) {
  _mainTitle = title;
  uisupport::SetText(_textMainTitle.Get(), title);
}

void QZPfUIMapNavigationButton::_SetStatus(QZMapNavigationButtonStatus status) {
  _buttonStatus = status;
  _UpdateUIButtonStatus();
}

void QZPfUIMapNavigationButton::_UpdateUIButtonStatus() {
  if (!_btnPurchased || !_btnNotPurchased || !_btnDisabled) return;
  // None matches no face, so going on would switch all three off.
  if (_buttonStatus == QZMapNavigationButtonStatus::None) return;
  uisupport::SetActive(_btnPurchased.Get(), _buttonStatus == QZMapNavigationButtonStatus::Purchased);
  uisupport::SetActive(_btnNotPurchased.Get(), _buttonStatus == QZMapNavigationButtonStatus::NotPurchased);
  uisupport::SetActive(_btnDisabled.Get(), _buttonStatus == QZMapNavigationButtonStatus::Disable);
}

void QZPfUIMapNavigationButton::_UpdateUIPrice() {
  const std::string text = UmbGlobal::MoneyToString(_price);
  // The price may appear on several labels, and they must agree.
  for (const auto& label : _textPrices) uisupport::SetText(label.Get(), text);
}

void QZPfUIMapNavigationButton::_StartFxes() {
  for (const auto& fx : _fxes)
    if (QZFXBase* f = fx.Get()) f->StartFX();
}

void QZPfUIMapNavigationButton::_OnButtonClicked() {
  _StartFxes();
  uisupport::PlayClick();
  // The listener runs last, after effects and sound have been started; the status is not checked
  // here.
  if (OnButtonClicked) OnButtonClicked();
}

void QZPfUIMapNavigationButton::ShowObject(bool bShow, bool withEffect) {
  tb::Transform* pivot = _pivot.Get();
  // An unchanged state returns here, so asking to show a visible button does not play the effects
  // again.
  if (!pivot || pivot->object()->activeSelf() == bShow) return;
  pivot->object()->SetActive(bShow);
  if (bShow && withEffect) _StartFxes();
}

bool QZPfUIMapNavigationButton::IsVisible() const {
  const tb::Transform* pivot = _pivot.Get();
  return pivot && pivot->object()->activeSelf();
}
