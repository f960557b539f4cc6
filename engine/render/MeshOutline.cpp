#include "engine/render/MeshOutline.h"

namespace tb {

REGISTER_COMPONENT(MeshOutline);

}  // namespace tb
