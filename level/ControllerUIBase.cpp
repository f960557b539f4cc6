/*
 * Passes integer modes to the switch only when _ObjectOfMode, which finds nothing unless
 * overridden, returns an object.
 */
#include "level/ControllerUIBase.h"

REGISTER_COMPONENT(ControllerUIBase);

void ControllerUIBase::SetUIMode(int mode) {
  if (mode < 0) return _HideAllShowingUI();
  if (tb::SceneObject* obj = _ObjectOfMode(mode)) _switch.Set(mode, obj);
}

tb::SceneObject* ControllerUIBase::PushUIMode(int mode) {
  tb::SceneObject* obj = _ObjectOfMode(mode);
  if (obj) _switch.Push(mode, obj);
  return obj;
}
