/*
 * Once mouse button 0 is reported and a close action is set, runs that action, then returns the
 * menu to its pool.
 */
#include "ui/QZPfUIMenuLevelComplete.h"

#include "engine/input/Input.h"
#include "managers/ObjectPoolManager.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMenuLevelComplete);

void QZPfUIMenuLevelComplete::Update() {
  if (!tb::Input::GetMouseButton(0) || !OnButtonClose) return;
  OnButtonClose();
  if (ObjectPoolManager* pool = uisupport::Pool()) pool->ReturnUIMenuLevelComplete(this);
}
