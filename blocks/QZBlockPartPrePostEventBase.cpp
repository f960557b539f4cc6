/*
 * Registers the base, whose event hooks do nothing, as a component.
 */
#include "blocks/QZBlockPartPrePostEventBase.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventBase);
