// What the play-scene controller needs of the failure screen, which the
// interface implements (QZPfUIMenuPlayResultFail): the controller its retry
// and main-menu buttons call, the level number, the title and the coins
// collected. The base keeps the values and shows nothing. ControllerUI shows
// and hides its object by mode.
#pragma once

#include <string>

#include "engine/core/Component.h"

class ControllerGame;

class QZPfUIMenuPlayResultFailBase : public tb::Component {
 public:
  virtual void SetController(ControllerGame* c);
  ControllerGame* Controller() const;

  int levelNumber() const { return _levelNumber; }
  virtual void set_levelNumber(int value) { _levelNumber = value; }
  const std::string& FailTitle() const { return _failTitle; }
  virtual void set_FailTitle(const std::string& value) { _failTitle = value; }
  float CollectedCoin() const { return _collectedCoin; }
  virtual void set_CollectedCoin(float value) { _collectedCoin = value; }

 private:
  tb::Handle<ControllerGame> _controller;
  int _levelNumber = 0;
  std::string _failTitle;
  float _collectedCoin = 0.0f;
};
