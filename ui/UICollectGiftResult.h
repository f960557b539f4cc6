// A gift-coin result panel whose OK button goes on to the next level once a
// controller is set; hidden, it also hides its title.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ControllerGame;

class UICollectGiftResult : public tb::Component {
 public:
  void OnDisable() override { set_ShowTitle(false); }

  int GiftCoin() const { return _giftCoin; }
  void set_GiftCoin(int coins);
  bool ShowTitle() const { return _showTitle; }
  void set_ShowTitle(bool show);
  void SetController(ControllerGame* ctrl);
  void _OnButtonOK();

  static void Describe(tb::Fields<UICollectGiftResult>& f);

 private:
  tb::Handle<tb::Image> _imageGiftCoin;
  tb::Handle<tb::Text> _textCoin;
  tb::Handle<tb::Text> _textTitle;
  int _giftCoin = 0;
  bool _showTitle = false;
  tb::Handle<ControllerGame> _controller;
};
