/*
 * Registers the component; its whole behaviour sits inline in the header.
 */
#include "managers/AnimationCurveManager.h"

REGISTER_COMPONENT(AnimationCurveManager);
