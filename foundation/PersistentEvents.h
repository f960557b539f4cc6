// Callback lists whose handlers are bound in the template (and may be added
// at run time), with no argument, an int32 or a string. Components may hold
// them as serialized fields; nothing in the game raises them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/UIEvent.h"

using EventNoParam = tb::UIEvent<>;
using EventInt = tb::UIEvent<std::int32_t>;
using EventString = tb::UIEvent<std::string>;
