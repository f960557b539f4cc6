// What the build task needs of the pooled drag hint, which the interface
// implements (QZPfUITutorialDragAndDrop): a hand that drags from one object
// to another after a delay, again and again, until the hint is returned.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "managers/IObjectPool.h"

class QZPfUITutorialDragAndDropBase : public tb::Component, public IObjectPool {
 public:
  virtual void StartTutorial(tb::Transform* /*from*/, tb::Transform* /*to*/, float /*delay*/) {}
};
