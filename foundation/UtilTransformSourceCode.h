// Turns its object to face a target, at most 2 radians per second, until it
// looks within a degree of it. Nothing in the code drives it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class UtilTransformSourceCode : public tb::Component {
 public:
  // Starts a turn; a second call runs a second turn beside the first.
  tb::RoutineHandle TurnToLookAtTarget(tb::Transform* target);
  // Ends when facing the target, or when the target is gone.
  tb::Routine _CoroutineTurnToLookAtTarget(tb::Handle<tb::Transform> target);
};
