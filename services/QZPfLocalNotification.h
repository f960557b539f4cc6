// Local notifications are not sent on this platform: a component with no behaviour.
#pragma once

#include "engine/core/Component.h"

class QZPfLocalNotification : public tb::Component {};
