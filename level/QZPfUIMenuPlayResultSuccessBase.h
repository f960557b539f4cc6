// What the play-scene controller and the build task need of the success
// screen, which the interface implements (QZPfUIMenuPlayResultSuccess): the
// controller its continue paths call, the number of the level just played,
// the figure and its picture, and its level progress bar. The base keeps the
// values and shows nothing. ControllerUI shows and hides its object by mode.
#pragma once

#include <any>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "foundation/DescriptorElement.h"

class ControllerGame;

class QZPfUIMenuPlayResultSuccessBase : public tb::Component {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;
  using SpritePtr = std::shared_ptr<tb::Sprite>;

  virtual void SetController(ControllerGame* c);
  ControllerGame* Controller() const;

  int levelNumber() const { return _levelNumber; }
  virtual void set_levelNumber(int value) { _levelNumber = value; }
  virtual void SetResultInfomation(QZBlockType blockType, SpritePtr sprite);
  QZBlockType ResultBlockType() const { return _blockType; }
  const SpritePtr& ResultSprite() const { return _sprite; }

  virtual void SetLevelProgressItemCount(int /*count*/) {}
  virtual void SetLevelProgressItemIcon(int /*index*/, SpritePtr /*sprite*/) {}
  virtual void ShowLevelProgressItemIcon(int /*index*/, bool /*show*/) {}
  virtual void SetLevelProgressCustomData(int /*index*/, std::any /*data*/) {}
  virtual void SetLevelProgressValue(float /*value*/, bool /*progressively*/) {}

 private:
  tb::Handle<ControllerGame> _controller;
  int _levelNumber = 1;
  QZBlockType _blockType = QZBlockType::None;
  SpritePtr _sprite;
};
