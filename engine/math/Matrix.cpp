/*
 * Composes transform and projection matrices and applies them to points and directions, with glm
 * supplying the rotation and projection formulas.
 */
#include "engine/math/Matrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"

namespace tb {

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
  // rotation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

Vec3 MultiplyPoint(const Mat4& m, const Vec3& point) {
  const Vec4 p = m * Vec4(point, 1.0f);
  return Vec3(p) / p.w;
}

Vec3 MultiplyPoint3x4(const Mat4& m, const Vec3& point) { return Vec3(m * Vec4(point, 1.0f)); }

// With w = 0 the translation column drops out.
Vec3 MultiplyVector(const Mat4& m, const Vec3& vector) { return Vec3(m * Vec4(vector, 0.0f)); }

Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspectiveLH_NO(fovYDegrees * kDeg2Rad, aspect, nearPlane, farPlane);
}

Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
  // A half height of 5 at aspect 1.5 gives a half width of 7.5.
  const float halfWidth = halfHeight * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

}  // namespace tb
