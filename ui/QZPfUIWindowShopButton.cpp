/*
 * Makes a shop entry clickable: Awake hooks its button, and a click starts the effects and passes
 * the entry to the window's action.
 */
#include "ui/QZPfUIWindowShopButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(QZPfUIWindowShopButton);

void QZPfUIWindowShopButton::Awake() {
  // Leaving before `_button` is set keeps SetEnabled without effect and IsEnabled false.
  if (_shopItemType == DescriptorElement::QZShopItem::None) return;
  tb::Button* b = object()->GetComponent<tb::Button>();
  if (!b) return;
  _button = tb::Handle<tb::Button>(b);
  b->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonClick(); }));
  _CollectFxes();
  _MyAwake();
}

void QZPfUIWindowShopButton::_CollectFxes() {
  // The daily-bonus entry collects a second time from `_MyAwake`; without the clearing, each
  // effect would be listed, and started, twice.
  _fxes.clear();
  for (QZFXBase* fx : object()->GetComponents<QZFXBase>()) _fxes.emplace_back(fx);
}

void QZPfUIWindowShopButton::SetPrice(const std::string& text) {
  if (tb::RichText* t = _textPrice.Get()) t->set_text(text);
}

void QZPfUIWindowShopButton::SetValueOfPrice(const std::string& text) {
  if (tb::RichText* t = _textValueOfPrice.Get()) t->set_text(text);
}

void QZPfUIWindowShopButton::SetEnabled(bool bEnable) {
  if (tb::Button* b = _button.Get(); b && b->interactable() != bEnable) b->set_interactable(bEnable);
}

bool QZPfUIWindowShopButton::IsEnabled() const {
  const tb::Button* b = _button.Get();
  return b && b->interactable();
}

void QZPfUIWindowShopButton::_OnButtonClick() {
  for (const tb::Handle<QZFXBase>& fx : _fxes)
    if (QZFXBase* f = fx.Get()) f->StartFX();
  // The action follows at once, without waiting for the effects to end.
  OnShopButtonClicked(this);
}
