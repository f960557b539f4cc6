/*
 * Registers the component; its overrides are all inline in the header.
 */
#include "services/ADManagerVendorStub.h"

REGISTER_COMPONENT(ADManagerVendorStub);
