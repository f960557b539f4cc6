// The plain result of a bonus level: a coin count with Next-level and
// Main-menu buttons.
#pragma once

#include "engine/ui/Text.h"

class ControllerGame;

class UIPlayResultBonus : public tb::Component {
 public:
  void Start() override { _WriteCount(); }

  int CollectedCoinCount() const { return _collectedCoinCount; }
  void set_CollectedCoinCount(int count);
  void SetController(ControllerGame* ctrl);
  void _OnButtonNextLevel();
  void _OnButtonGotoMainMenu();

  static void Describe(tb::Fields<UIPlayResultBonus>& f);

 private:
  void _WriteCount();

  tb::Handle<tb::Text> _textCollectedCoin;
  tb::Handle<ControllerGame> _controller;
  int _collectedCoinCount = 0;
};
