// Registrations of the interface tests' own components.
#include "tests/ui/UITestSupport.h"

REGISTER_COMPONENT_AS(uitest::ScriptedAD, "ScriptedAD");
