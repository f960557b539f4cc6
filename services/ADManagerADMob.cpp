/*
 * Registers the component; its behaviour comes from the header and base class.
 */
#include "services/ADManagerADMob.h"

REGISTER_COMPONENT(ADManagerADMob);
