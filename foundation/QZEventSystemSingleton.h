// Lets only the first object that carries it live: a later copy (a second
// event system brought in by a scene) destroys its whole object at creation.
#pragma once

#include "engine/core/Component.h"

class QZEventSystemSingleton : public tb::Component {
 public:
  // The instance that survived; null once its object is gone.
  static QZEventSystemSingleton* Instance();
  void Awake() override;
};
