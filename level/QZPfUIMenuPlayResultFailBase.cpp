/*
 * Holds the failure screen's controller as a handle, resolved afresh whenever Controller is
 * called.
 */
#include "level/QZPfUIMenuPlayResultFailBase.h"

#include "level/ControllerGame.h"

REGISTER_COMPONENT(QZPfUIMenuPlayResultFailBase);

void QZPfUIMenuPlayResultFailBase::SetController(ControllerGame* c) { _controller = c; }

ControllerGame* QZPfUIMenuPlayResultFailBase::Controller() const { return _controller.Get(); }
