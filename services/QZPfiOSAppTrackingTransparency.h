// The tracking-permission prompt of one phone platform: a component with no behaviour here.
#pragma once

#include "engine/core/Component.h"

class QZPfiOSAppTrackingTransparency : public tb::Component {};
