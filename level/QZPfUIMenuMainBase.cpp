/*
 * Keeps the menu's controller through a handle, which Controller resolves at each call.
 */
#include "level/QZPfUIMenuMainBase.h"

#include "level/ControllerGame.h"

REGISTER_COMPONENT(QZPfUIMenuMainBase);

void QZPfUIMenuMainBase::SetController(ControllerGame* c) { _controller = c; }

ControllerGame* QZPfUIMenuMainBase::Controller() const { return _controller.Get(); }
