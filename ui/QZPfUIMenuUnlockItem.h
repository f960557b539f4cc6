// A general-purpose menu around an unlocking widget; it keeps the
// play-scene controller and does nothing else.
#pragma once

#include "engine/core/Component.h"

class ControllerGame;

class QZPfUIMenuUnlockItem : public tb::Component {
 public:
  void SetController(ControllerGame* c);
  ControllerGame* Controller() const { return _controller.Get(); }

  static void Describe(tb::Fields<QZPfUIMenuUnlockItem>& f) {
    f.Add("_itemUnlocking", &QZPfUIMenuUnlockItem::_itemUnlocking);
  }

 private:
  tb::Handle<tb::Component> _itemUnlocking;
  tb::Handle<ControllerGame> _controller;
};
