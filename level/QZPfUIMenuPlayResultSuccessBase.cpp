/*
 * Stores what the success screen is given: the controller as a handle resolved on each read, and
 * the figure's kind and picture, replaced together.
 */
#include "level/QZPfUIMenuPlayResultSuccessBase.h"

#include "level/ControllerGame.h"

REGISTER_COMPONENT(QZPfUIMenuPlayResultSuccessBase);

void QZPfUIMenuPlayResultSuccessBase::SetController(ControllerGame* c) { _controller = c; }

ControllerGame* QZPfUIMenuPlayResultSuccessBase::Controller() const { return _controller.Get(); }

void QZPfUIMenuPlayResultSuccessBase::SetResultInfomation(QZBlockType blockType, SpritePtr sprite) {
  _blockType = blockType;
  _sprite = std::move(sprite);
}
