// Scalar helpers in float32 with the engine's conventions: clamped blends,
// angle wrapping, and saturating float -> int conversions. Used everywhere
// game code does arithmetic on float values.
#pragma once

#include <cstdint>
#include <limits>

namespace tb {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Smallest positive float (denormal), the engine's "epsilon".
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

float Clamp(float value, float min, float max);
int32_t Clamp(int32_t value, int32_t min, int32_t max);
float Clamp01(float value);

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// Equal within a relative 1e-6, or a few denormals near zero.
bool Approximately(float a, float b);

// t wrapped into [0, length].
float Repeat(float t, float length);
// Runs 0 -> length -> 0 as t grows.
float PingPong(float t, float length);
// Degrees wrapped into [0, 360).
float Wrap360(float degrees);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
// Hermite blend from `from` to `to` with t clamped to [0, 1].
float SmoothStep(float from, float to, float t);

// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

// Round half to even, as the runtime does.
float Round(float value);
// Saturating truncation toward zero: NaN -> 0, out of range -> int32 min/max.
int32_t TruncToInt(float value);
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);
int32_t RoundToInt(float value);

}  // namespace tb
