// A play-scene component with no fields and no behaviour.
#pragma once

#include "engine/core/Component.h"

class ControllerMap : public tb::Component {};
