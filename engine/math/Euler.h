// Rotation conventions: left-handed, Y up, Z forward. Euler angles in degrees
// are applied about Z, then X, then Y (q = qY * qX * qZ) and read back each in
// [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

Quat EulerToQuat(const Vec3& degrees);
Vec3 QuatToEuler(const Quat& q);  // each component in [0, 360)

}  // namespace tb
