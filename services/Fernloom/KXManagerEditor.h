// Marks the root object in the editor; it has no behaviour.
#pragma once

#include "engine/core/Component.h"

class KXManagerEditor : public tb::Component {};
