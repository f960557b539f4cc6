/*
 * Turns clicks on a list of buttons into an item index: Awake stores each button's position in its
 * CustomData1, and the click handler reads it back.
 */
#include "ui/QZPfUIChooseItemInput.h"

REGISTER_COMPONENT(QZPfUIChooseItemInput);

void QZPfUIChooseItemInput::Awake() {
  for (int i = 0; i < InputCount(); ++i) {
    QZPfUIImageButton* b = _btnItems[i].Get();
    if (!b) break;
    b->CustomData1 = i;
    b->OnButtonClicked = tb::Callback<QZPfUIImageButton*>(this, [this](QZPfUIImageButton* c) { _OnButtonClicked(c); });
  }
}

void QZPfUIChooseItemInput::_OnButtonClicked(QZPfUIImageButton* btn) {
  // With no listener a click leaves the selection marks as they were.
  if (!OnItemSelected || !btn) return;
  _selectedButton = tb::Handle<QZPfUIImageButton>(btn);
  for (const auto& h : _btnItems)
    if (QZPfUIImageButton* b = h.Get()) b->set_IsSelected(b == btn);
  OnItemSelected(btn->CustomData1);
}

void QZPfUIChooseItemInput::EnableInput(bool bEnable) {
  _enabled = bEnable;
  for (const auto& h : _btnItems)
    if (QZPfUIImageButton* b = h.Get()) b->SetButtonEnabled(bEnable);
}
