// 4x4 matrix helpers for transforms and cameras. Column vectors, so
// `a * b` applies b first. View space looks along +Z like every object.
#pragma once

#include "engine/math/VectorTypes.h"

namespace tb {

// Translation * rotation * scale: scales first, then rotates, then moves.
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);
// General inverse; a singular matrix gives a matrix of non-finite values.
inline Mat4 Inverse(const Mat4& m) { return glm::inverse(m); }

// Full projective transform of a point (divides by w).
Vec3 MultiplyPoint(const Mat4& m, const Vec3& point);
// Affine transform of a point (ignores the projective row).
Vec3 MultiplyPoint3x4(const Mat4& m, const Vec3& point);
// Direction: rotation and scale only.
Vec3 MultiplyVector(const Mat4& m, const Vec3& vector);

// Projections for a camera looking along +Z; depth maps to [-1, 1].
Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
// `halfHeight` is half the visible height in world units.
Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

}  // namespace tb
