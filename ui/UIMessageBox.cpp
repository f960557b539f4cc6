/*
 * Writes the title and message straight into the labels and turns an OK click into a close request
 * to the controller's UI.
 */
#include "ui/UIMessageBox.h"

#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(UIMessageBox);

void UIMessageBox::Describe(tb::Fields<UIMessageBox>& f) {
  f.Add("_txtTitle", &UIMessageBox::_txtTitle).Add("_txtMessage", &UIMessageBox::_txtMessage);
  tb::UIActions::Register<UIMessageBox>("_OnButtonOK", &UIMessageBox::_OnButtonOK);
}

void UIMessageBox::SetController(ControllerGame* ctrl) { _controller = tb::Handle<ControllerGame>(ctrl); }

// The label is the only store: with no label the text is dropped and title() returns an empty
// string.
void UIMessageBox::set_title(const std::string& t) { uisupport::SetText(_txtTitle.Get(), t); }

void UIMessageBox::set_message(const std::string& m) { uisupport::SetText(_txtMessage.Get(), m); }

void UIMessageBox::_OnButtonOK() {
  ControllerGame* c = _controller.Get();
  // Checked before the click sound, so a box without a controller stays silent.
  if (!c) return;
  uisupport::PlayClick();
  if (ControllerUI* ui = c->UI()) ui->PopupUIMode();
}
