/*
 * Fills the gift panel from its setters and hands the OK click to the controller. The coin and
 * title setters keep their value in a field before touching the label, so the getters answer even
 * when a label is absent.
 */
#include "ui/UICollectGiftResult.h"

#include "level/ControllerGame.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(UICollectGiftResult);

void UICollectGiftResult::Describe(tb::Fields<UICollectGiftResult>& f) {
  f.Add("_imageGiftCoin", &UICollectGiftResult::_imageGiftCoin)
      .Add("_textCoin", &UICollectGiftResult::_textCoin)
      .Add("_textTitle", &UICollectGiftResult::_textTitle);
  tb::UIActions::Register<UICollectGiftResult>("_OnButtonOK", &UICollectGiftResult::_OnButtonOK);
}

void UICollectGiftResult::set_GiftCoin(int coins) {
  _giftCoin = coins;
  uisupport::SetText(_textCoin.Get(), std::to_string(coins));
}

// Also reached with false from OnDisable, so the title must be asked for again after each hide.
void UICollectGiftResult::set_ShowTitle(bool show) {
  _showTitle = show;
  if (tb::Text* t = _textTitle.Get()) t->object()->SetActive(show);
}

void UICollectGiftResult::SetController(ControllerGame* ctrl) { _controller = tb::Handle<ControllerGame>(ctrl); }

void UICollectGiftResult::_OnButtonOK() {
  if (ControllerGame* c = _controller.Get()) c->GoToNextLevel();
}
