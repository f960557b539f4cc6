/*
 * Builds, measures and blends rotations. Direction inputs are normalised first, and ones too short
 * to normalise give identity. Since q and -q are the same rotation, the blends negate one end when
 * the dot product is negative, which keeps them on the short arc, and they finish in Normalize.
 */
#include "engine/math/Rotation.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace tb {
namespace {

// Dot products this close to 1 mean the same rotation within float precision.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// A half turn has w = cos 90 = 0, leaving just the axis. Crossing with kUp when `unit` lies near
// the x axis keeps the product away from zero.
Quat HalfTurnAbout(const Vec3& unit) {
  const Vec3 axis = Normalized(glm::cross(unit, std::fabs(unit.x) < 0.9f ? kRight : kUp));
  return Quat(0.0f, axis.x, axis.y, axis.z);
}

}  // namespace

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == kVec3Zero) return QuatIdentity();
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == kVec3Zero) return FromToRotation(kForward, z);
  const Vec3 y = glm::cross(z, x);
  return glm::quat_cast(glm::mat3(x, y, z));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  if (unit == kVec3Zero) return QuatIdentity();
  return glm::angleAxis(degrees * kDeg2Rad, unit);
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == kVec3Zero || b == kVec3Zero) return QuatIdentity();
  const float dot = glm::dot(a, b);
  if (dot >= kSameRotationDot) return QuatIdentity();
  // Near opposite directions both 1 + dot and the cross product vanish, leaving no axis to
  // normalise.
  if (dot <= -kSameRotationDot) return HalfTurnAbout(a);
  // Half-way quaternion: (1 + cos, sin * axis), normalised.
  const Vec3 c = glm::cross(a, b);
  return glm::normalize(Quat(1.0f + dot, c.x, c.y, c.z));
}

Quat Normalize(const Quat& q) {
  const float length = std::sqrt(glm::dot(q, q));
  if (!(length > 1e-5f)) return QuatIdentity();
  return Quat(q.w / length, q.x / length, q.y / length, q.z / length);
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

float Angle(const Quat& a, const Quat& b) {
  // The cap stops rounding above 1 from making acos return NaN.
  const float dot = std::fmin(std::fabs(glm::dot(a, b)), 1.0f);
  // The dot product is the cosine of half the angle, hence the doubling. Differences below roughly
  // 0.16 degrees read as 0.
  return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  Quat to = b;
  float cosTheta = glm::dot(a, b);
  if (cosTheta < 0.0f) {
    to = -b;
    cosTheta = -cosTheta;
  }
  // Here sinTheta is close to 0 and the weights below would divide by it.
  if (cosTheta > kSameRotationDot) return LerpUnclamped(a, to, t);
  const float theta = std::acos(std::fmin(cosTheta, 1.0f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Normalize(a * wa + to * wb);
}

Quat Lerp(const Quat& a, const Quat& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
  const Quat to = glm::dot(a, b) < 0.0f ? -b : b;
  return Normalize(a * (1.0f - t) + to * t);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= maxDegrees) return to;
  // For rotations 90 degrees apart and a limit of 30, t is 1/3.
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace tb
