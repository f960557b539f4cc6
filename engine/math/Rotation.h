// Quaternion helpers in the engine's conventions (left-handed, Y up, Z
// forward; angles in degrees). Transforms, tweens, cameras and game code turn
// objects with these.
#pragma once

#include "engine/math/VectorTypes.h"

namespace tb {

inline Quat QuatIdentity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation whose forward (+Z) is `forward` and whose up leans to `up`.
// A (nearly) zero forward gives identity; an up parallel to forward turns
// forward by the shortest arc instead.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0.0f, 1.0f, 0.0f));
// Rotation about `axis` by `degrees`; identity for a zero axis.
Quat AngleAxis(float degrees, const Vec3& axis);
// Shortest rotation taking direction `from` to direction `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);

inline float Dot(const Quat& a, const Quat& b) { return glm::dot(a, b); }
// Unit quaternion; identity for a zero one.
Quat Normalize(const Quat& q);
Quat Inverse(const Quat& q);
inline Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }
// Angle in degrees (0..180) of the rotation from a to b.
float Angle(const Quat& a, const Quat& b);

// Spherical and normalised linear blends, both the short way round.
Quat Slerp(const Quat& a, const Quat& b, float t);  // t clamped to [0, 1]
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);  // t clamped to [0, 1]
Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
// Steps from `from` toward `to` by at most maxDegrees; lands on `to` once within reach.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace tb
