#include "engine/render/Light.h"

namespace tb {

REGISTER_COMPONENT(Light);

}  // namespace tb
