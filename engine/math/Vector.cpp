/*
 * Implements length, angle, projection, blending and stepping for vectors. Operations needed in
 * several dimensions are written once as templates in the unnamed namespace, and the public
 * overloads forward to them. RotateTowards combines these with the scalar MoveTowards, handling
 * direction and length separately.
 */
#include "engine/math/Vector.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace tb {
namespace {

constexpr float kNormalizeMin = 1e-5f;

template <glm::length_t L>
float MagnitudeOf(const glm::vec<L, float>& v) {
  return std::sqrt(glm::dot(v, v));
}

template <glm::length_t L>
glm::vec<L, float> NormalizedOf(const glm::vec<L, float>& v) {
  const float m = MagnitudeOf(v);
  // A NaN magnitude fails this test too and gives the zero vector.
  return m > kNormalizeMin ? v / m : glm::vec<L, float>(0.0f);
}

template <glm::length_t L>
float AngleOf(const glm::vec<L, float>& from, const glm::vec<L, float>& to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  // This bounds the product of the two lengths, not each length: two vectors of length 1e-8 give
  // 1e-16 and count as zero.
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, where acos would return NaN.
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

template <glm::length_t L>
glm::vec<L, float> ClampMagnitudeOf(const glm::vec<L, float>& v, float maxLength) {
  const float sqr = glm::dot(v, v);
  // Comparing squares saves a square root, and a zero vector returns here before the division.
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

template <glm::length_t L>
glm::vec<L, float> MoveTowardsOf(const glm::vec<L, float>& current, const glm::vec<L, float>& target,
                                 float maxDistance) {
  const glm::vec<L, float> delta = target - current;
  const float sqr = glm::dot(delta, delta);
  // The zero test protects the division below even when maxDistance is negative, which moves away
  // from the target. From (0, 0) to (3, 4) by 2.5, 25 exceeds 6.25 and the step is half of delta,
  // (1.5, 2).
  if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
  return current + delta * (maxDistance / std::sqrt(sqr));
}

}  // namespace

float Magnitude(const Vec2& v) { return MagnitudeOf(v); }
float Magnitude(const Vec3& v) { return MagnitudeOf(v); }
float Magnitude(const Vec4& v) { return MagnitudeOf(v); }

Vec2 Normalized(const Vec2& v) { return NormalizedOf(v); }
Vec3 Normalized(const Vec3& v) { return NormalizedOf(v); }
Vec4 Normalized(const Vec4& v) { return NormalizedOf(v); }

float Angle(const Vec2& from, const Vec2& to) { return AngleOf(from, to); }
float Angle(const Vec3& from, const Vec3& to) { return AngleOf(from, to); }

// Sign treats 0 as positive, so an exactly zero cross product, as for opposite vectors, gives +180
// rather than 0.
float SignedAngle(const Vec2& from, const Vec2& to) { return AngleOf(from, to) * Sign(from.x * to.y - from.y * to.x); }

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  return AngleOf(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vec3 Project(const Vec3& v, const Vec3& onNormal) {
  const float sqr = glm::dot(onNormal, onNormal);
  // The bound applies to the squared length, so normals shorter than about 3.5e-4 count as zero.
  // ProjectOnPlane then returns its vector unchanged.
  if (sqr < std::numeric_limits<float>::epsilon()) return Vec3(0.0f);
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

// Expects a unit normal, as nothing here divides by its length. Direction (1, -1) with normal (0,
// 1) gives (1, 1).
Vec2 Reflect(const Vec2& direction, const Vec2& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vec3 Reflect(const Vec3& direction, const Vec3& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vec2 ClampMagnitude(const Vec2& v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
Vec3 ClampMagnitude(const Vec3& v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec4 Lerp(const Vec4& a, const Vec4& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec2 LerpUnclamped(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Vec4 LerpUnclamped(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }

Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxDistance) {
  return MoveTowardsOf(current, target, maxDistance);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  return MoveTowardsOf(current, target, maxDistance);
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitude) {
  const float fromLength = MagnitudeOf(current);
  const float toLength = MagnitudeOf(target);
  // A vector this short has no usable direction to turn, so the step is a straight line.
  if (fromLength <= kNormalizeMin || toLength <= kNormalizeMin) return MoveTowardsOf(current, target, maxMagnitude);
  const Vec3 from = current / fromLength;
  const Vec3 to = target / toLength;
  const float length = MoveTowards(fromLength, toLength, maxMagnitude);
  const float dot = Clamp(glm::dot(from, to), -1.0f, 1.0f);
  const float angle = std::acos(dot);
  if (angle <= maxRadians) return to * length;
  Vec3 axis = glm::cross(from, to);
  // The cross product of unit vectors has length sin(angle), so it vanishes for equal and for
  // opposite directions; the sign of dot tells them apart.
  if (SqrMagnitude(axis) < 1e-12f) {
    if (dot > 0.0f) return from * length;
    // Opposite directions: any perpendicular axis will do.
    axis = glm::cross(from, std::fabs(from.x) < 0.9f ? kRight : kUp);
  }
  // glm::angleAxis takes radians, so maxRadians goes in unconverted. The axis must be normalised
  // because its length is a sine, and the new length is applied after the unit vector has turned.
  return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

}  // namespace tb
