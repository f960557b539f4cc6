/*
 * Translates a UIMode into its menu's scene object and leaves the showing, hiding and mode list to
 * _switch. Set and push both go through _ObjectOfMode, so a mode that yields no object never
 * reaches the switch. Awake puts the menus in their starting state and tells the switch which one
 * is visible.
 */
#include "level/ControllerUI.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(ControllerUI);

void ControllerUI::Awake() {
  // One missing menu leaves all four as the scene has them, with nothing recorded in the switch.
  if (!_menuMain || !_menuPlaying || !_menuPlayResultSuccess || !_menuPlayResultFail)
    return tb::LogError("ControllerUI on " + object()->name() + ": a menu is not set");
  _menuMain->object()->SetActive(true);
  _switch.RecordShown(_menuMain->object());
  _menuPlaying->object()->SetActive(false);
  _menuPlayResultSuccess->object()->SetActive(false);
  _menuPlayResultFail->object()->SetActive(false);
}

tb::SceneObject* ControllerUI::_ObjectOfMode(UIMode mode) const {
  const tb::Component* menu = nullptr;
  switch (mode) {
    case UIMode::Main:
      menu = _menuMain.Get();
      break;
    case UIMode::Playing:
      menu = _menuPlaying.Get();
      break;
    case UIMode::PlayResultSuccess:
      menu = _menuPlayResultSuccess.Get();
      break;
    case UIMode::PlayResultFail:
      menu = _menuPlayResultFail.Get();
      break;
    default:
      break;
  }
  return menu ? menu->object() : nullptr;
}

void ControllerUI::SetUIMode(UIMode mode, bool, float, tb::Ease) {
  // None has no menu object, so it must be handled before the lookup below, which would ignore it.
  if (mode == UIMode::None) {
    _HideAllShowingUI();
    _switch.ClearModes();
    return;
  }
  if (tb::SceneObject* obj = _ObjectOfMode(mode)) _switch.Set(mode, obj);
}

// A null result means nothing was pushed, so a caller should not pair it with PopupUIMode.
tb::SceneObject* ControllerUI::PushUIMode(UIMode mode, float) {
  tb::SceneObject* obj = _ObjectOfMode(mode);
  if (obj) _switch.Push(mode, obj);
  return obj;
}

void ControllerUI::SetController(ControllerGame* c) {
  if (QZPfUIMenuMainBase* menu = _menuMain.Get()) menu->SetController(c);
  if (QZPfUIMenuPlayingBase* menu = _menuPlaying.Get()) menu->SetController(c);
  if (QZPfUIMenuPlayResultSuccessBase* menu = _menuPlayResultSuccess.Get()) menu->SetController(c);
  if (QZPfUIMenuPlayResultFailBase* menu = _menuPlayResultFail.Get()) menu->SetController(c);
}
