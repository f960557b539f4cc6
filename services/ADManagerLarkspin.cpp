/*
 * Registers the component, whose behaviour comes unchanged from ADManagerVendorStub.
 */
#include "services/ADManagerLarkspin.h"

REGISTER_COMPONENT(ADManagerLarkspin);
