/*
 * Keeps the HUD's controller in a handle that a null argument cannot clear, and puts a progress
 * item's centre at its own transform's position.
 */
#include "level/QZPfUIMenuPlayingBase.h"

#include "engine/core/Transform.h"
#include "level/ControllerGame.h"

REGISTER_COMPONENT(QZProgressLevelItemBase);
REGISTER_COMPONENT(QZPfUIMenuPlayingBase);

tb::Vec3 QZProgressLevelItemBase::GetCenterPosition() const { return transform()->position(); }

void QZPfUIMenuPlayingBase::SetController(ControllerGame* c) {
  if (c) _controller = c;
}

ControllerGame* QZPfUIMenuPlayingBase::Controller() const { return _controller.Get(); }
