// Registrations of the header-only input components.
#include "level/QZInputHandlerHoldRelease.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInputHandlerTouchMove.h"

// Registers gestures that override the base's steps inline, and QZPfMeshModifyInputRange with
// them.
REGISTER_COMPONENT(QZInputHandlerTap);
REGISTER_COMPONENT(QZInputHandlerTouchMove);
REGISTER_COMPONENT(QZInputHandlerHoldRelease);
#include "level/QZPfMeshModifyInputRange.h"

REGISTER_COMPONENT(QZPfMeshModifyInputRange);
