/*
 * Only registers the component, which adds nothing to its base.
 */
#include "services/QZPfiOSAppTrackingTransparency.h"

REGISTER_COMPONENT(QZPfiOSAppTrackingTransparency);
