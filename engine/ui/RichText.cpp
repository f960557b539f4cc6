#include "engine/ui/RichText.h"

namespace tb {

REGISTER_COMPONENT(RichText);

}  // namespace tb
