// Euler angles of the engine: left-handed, Y up, Z forward. Angles in degrees
// are applied about Z, then X, then Y (q = qY * qX * qZ) and read back each in
// [0, 360).
#pragma once

#include "engine/math/VectorTypes.h"

namespace tb {

Quat EulerToQuat(const Vec3& degrees);
Vec3 QuatToEuler(const Quat& q);  // each component in [0, 360)

}  // namespace tb
