// What the level map needs of its tap-hint overlay, which the interface
// implements (its tutorial base): starting it. The level shows and hides the
// overlay by activating its object.
#pragma once

#include "engine/core/Component.h"

class TutorialOverlayBase : public tb::Component {
 public:
  virtual void StartTutorial() {}
};
