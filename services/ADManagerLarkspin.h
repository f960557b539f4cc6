// A vendor stub of the ad facade (see ADManagerVendorStub).
#pragma once

#include "services/ADManagerVendorStub.h"

class ADManagerLarkspin : public ADManagerVendorStub {};
