/*
 * Registers the button base, whose methods sit inline in its header.
 */
#include "level/QZAutoHideButtonBase.h"

REGISTER_COMPONENT(QZAutoHideButtonBase);
