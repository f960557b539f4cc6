// A general-purpose menu that only keeps the play-scene controller.
#pragma once

#include "engine/core/Component.h"

class ControllerGame;

class QZPfUIMenuInitialStory : public tb::Component {
 public:
  // A null controller is ignored.
  void SetController(ControllerGame* c);
  ControllerGame* Controller() const { return _controller.Get(); }
  void Cleanup() {}

 private:
  tb::Handle<ControllerGame> _controller;
};
