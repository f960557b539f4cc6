/*
 * Registers the marker as a component; its behaviour is all inline in the header.
 */
#include "blocks/QZPfSubSetDropPosition.h"

REGISTER_COMPONENT(QZPfSubSetDropPosition);
