// The engine's vector, quaternion and matrix types: glm's, by short names.
// Left-handed, Y up, Z forward (see Euler.h for rotation order).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

}  // namespace tb
