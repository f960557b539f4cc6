// A receiver record of the input family: an object and its id. Plain data;
// nothing fills or reads it.
#pragma once

#include "engine/core/SceneObject.h"

struct QZInputReceiver {
  tb::Handle<tb::SceneObject> objectReceiver;
  int receiverID = 0;
};
