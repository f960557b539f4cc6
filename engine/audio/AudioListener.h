// Where the sound is heard from: marks the object (usually the main
// camera) whose position 3D sounds are measured against.
#pragma once

#include "engine/core/Component.h"

namespace tb {

class AudioListener : public Component {};

}  // namespace tb
