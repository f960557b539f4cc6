// Registers the test stand-ins so that test templates can name them.
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {

REGISTER_COMPONENT(FakePooled);
REGISTER_COMPONENT(FakeBlockPiece);
REGISTER_COMPONENT(FakeAvata);
REGISTER_COMPONENT(StartingAD);

}  // namespace managerstest
