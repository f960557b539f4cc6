#include "engine/render/Label3D.h"

namespace tb {

REGISTER_COMPONENT(Label3D);

}  // namespace tb
