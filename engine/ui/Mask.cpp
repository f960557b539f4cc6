#include "engine/ui/Mask.h"

namespace tb {

REGISTER_COMPONENT(Mask);

}  // namespace tb
