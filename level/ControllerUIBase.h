// A generic menu-mode switch keyed by integers: a subclass maps modes to
// objects. It works as ControllerUI does, except that a negative mode hides
// what is shown and keeps the mode list, and no mode reads -1. No class of
// the game uses it.
#pragma once

#include "engine/core/Component.h"
#include "level/UIModeSwitch.h"

class ControllerGame;

class ControllerUIBase : public tb::Component {
 public:
  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual tb::SceneObject* _ObjectOfMode(int /*mode*/) const { return nullptr; }
  virtual void SetController(ControllerGame* /*c*/) {}

  void SetUIMode(int mode);
  tb::SceneObject* PushUIMode(int mode);
  void PopupUIMode() { _switch.Pop(); }
  int GetCurrentUIMode() const { return _switch.Current(-1); }

 protected:
  void _PuchStackedUI(tb::SceneObject* obj) { _switch.PushStacked(obj); }
  void _PopupStackedUI() { _switch.PopStacked(); }
  void _PopupAllStackedUI() { _switch.PopAllStacked(); }
  void _HideAllShowingUI() { _switch.HideShown(); }

 private:
  UIModeSwitch<int> _switch;
};
