// What the level flow needs of the play scene's main menu, which the
// interface implements (QZPfUIMenuMain): it is told the controller whose
// play, setting and skip operations its buttons call, and the kind of the
// level being played. ControllerUI shows and hides its object by mode; until
// the interface lands the play scene carries this base on an empty object.
#pragma once

#include "engine/core/Component.h"
#include "managers/VirtualLevels.h"

class ControllerGame;

class QZPfUIMenuMainBase : public tb::Component {
 public:
  using LevelType = VirtualLevels::LevelType;

  virtual void SetController(ControllerGame* c);
  virtual void SetLevelMode(LevelType type) { _levelMode = type; }

  ControllerGame* Controller() const;
  LevelType LevelMode() const { return _levelMode; }

 private:
  tb::Handle<ControllerGame> _controller;
  LevelType _levelMode = LevelType::None;
};
