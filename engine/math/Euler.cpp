#include "engine/math/Euler.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace tb {

// Both directions work in double so that round trips keep float precision,
// including close to the poles where the float matrix terms lose digits.

Quat EulerToQuat(const Vec3& degrees) {
  const glm::dvec3 half = glm::radians(glm::dvec3(degrees)) * 0.5;
  const glm::dquat qx(std::cos(half.x), std::sin(half.x), 0.0, 0.0);
  const glm::dquat qy(std::cos(half.y), 0.0, std::sin(half.y), 0.0);
  const glm::dquat qz(std::cos(half.z), 0.0, 0.0, std::sin(half.z));
  return Quat(qy * qx * qz);
}

Vec3 QuatToEuler(const Quat& q_in) {
  glm::dquat q(q_in);
  const double length = std::sqrt(glm::dot(q, q));
  if (!(length > 0.0)) return Vec3(0.0f);
  q = q * (1.0 / length);
  // Terms of the rotation matrix Ry(y) * Rx(x) * Rz(z), named row-column:
  // m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z (all scaled by cos x).
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double cosX = std::hypot(m10, m11);
  double x = std::atan2(-m12, cosX);
  double y, z;
  if (cosX > 1e-7) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // At a pole only y - z (or y + z) is defined: keep it all in y.
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    y = std::atan2(-m20, m00);
    z = 0.0;
  }
  const auto deg = [](double r) { return Wrap360(static_cast<float>(glm::degrees(r))); };
  return {deg(x), deg(y), deg(z)};
}

}  // namespace tb
