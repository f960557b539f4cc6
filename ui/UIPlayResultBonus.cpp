/*
 * Shows a coin count and forwards two button clicks to the controller. The count lives in a field,
 * and both its setter and Start write it to the label through _WriteCount, so a screen never given
 * a count shows 0 once started.
 */
#include "ui/UIPlayResultBonus.h"

#include "level/ControllerGame.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(UIPlayResultBonus);

void UIPlayResultBonus::Describe(tb::Fields<UIPlayResultBonus>& f) {
  f.Add("_textCollectedCoin", &UIPlayResultBonus::_textCollectedCoin);
  tb::UIActions::Register<UIPlayResultBonus>("_OnButtonNextLevel", &UIPlayResultBonus::_OnButtonNextLevel);
  tb::UIActions::Register<UIPlayResultBonus>("_OnButtonGotoMainMenu", &UIPlayResultBonus::_OnButtonGotoMainMenu);
}

void UIPlayResultBonus::set_CollectedCoinCount(int count) {
  // Stored before the write, since _WriteCount reads the field and takes no argument.
  _collectedCoinCount = count;
  _WriteCount();
}

void UIPlayResultBonus::_WriteCount() {
  uisupport::SetText(_textCollectedCoin.Get(), std::to_string(_collectedCoinCount));
}

void UIPlayResultBonus::SetController(ControllerGame* ctrl) { _controller = tb::Handle<ControllerGame>(ctrl); }

// Without a controller the buttons only click: the screen was never set up.
void UIPlayResultBonus::_OnButtonNextLevel() {
  uisupport::PlayClick();
  if (ControllerGame* c = _controller.Get()) c->GoToNextLevel();
}

void UIPlayResultBonus::_OnButtonGotoMainMenu() {
  uisupport::PlayClick();
  if (ControllerGame* c = _controller.Get()) c->OnButtonMainMenu();
}
