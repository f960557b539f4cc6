// Vector helpers on the glm types with the engine's rules: normalising a
// vector shorter than 1e-5 gives the zero vector, angles are in degrees.
// Used by transforms, physics, cameras and game code alike.
#pragma once

#include "engine/math/VectorTypes.h"

namespace tb {

inline constexpr Vec3 kVec3Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVec3One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};

inline float Dot(const Vec2& a, const Vec2& b) { return glm::dot(a, b); }
inline float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline float Dot(const Vec4& a, const Vec4& b) { return glm::dot(a, b); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline Vec2 Scale(const Vec2& a, const Vec2& b) { return a * b; }
inline Vec3 Scale(const Vec3& a, const Vec3& b) { return a * b; }

float Magnitude(const Vec2& v);
float Magnitude(const Vec3& v);
float Magnitude(const Vec4& v);
inline float SqrMagnitude(const Vec2& v) { return glm::dot(v, v); }
inline float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
inline float SqrMagnitude(const Vec4& v) { return glm::dot(v, v); }
inline float Distance(const Vec2& a, const Vec2& b) { return Magnitude(b - a); }
inline float Distance(const Vec3& a, const Vec3& b) { return Magnitude(b - a); }

// Unit vector, or zero when the magnitude is 1e-5 or less.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);
Vec4 Normalized(const Vec4& v);

// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
float Angle(const Vec2& from, const Vec2& to);
float Angle(const Vec3& from, const Vec3& to);
// Angle whose sign is counter-clockwise positive (2D) or follows `axis` (3D).
float SignedAngle(const Vec2& from, const Vec2& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Vec3 Project(const Vec3& v, const Vec3& onNormal);  // zero for a zero normal
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
Vec2 Reflect(const Vec2& direction, const Vec2& normal);
Vec3 Reflect(const Vec3& direction, const Vec3& normal);
Vec2 ClampMagnitude(const Vec2& v, float maxLength);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);

// Blends with t clamped to [0, 1].
Vec2 Lerp(const Vec2& a, const Vec2& b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec4 Lerp(const Vec4& a, const Vec4& b, float t);
Vec2 LerpUnclamped(const Vec2& a, const Vec2& b, float t);
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
Vec4 LerpUnclamped(const Vec4& a, const Vec4& b, float t);

// Moves by at most maxDistance; lands exactly on target once within reach.
Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxDistance);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);

// Turns `current` toward `target` by at most maxRadians while its length moves
// toward the target's by at most maxMagnitude. Opposite vectors turn about an
// axis perpendicular to `current`; a zero vector only changes length.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitude);

}  // namespace tb
