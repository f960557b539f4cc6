/*
 * Only registers the component, so that scene objects can carry it.
 */
#include "services/QZPfLocalNotification.h"

REGISTER_COMPONENT(QZPfLocalNotification);
