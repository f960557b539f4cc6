/*
 * Stateless scalar helpers that build on one another. Angle steps and blends go through DeltaAngle
 * and Repeat, while the floor, ceiling and rounding conversions end in TruncToInt, which handles
 * NaN and out-of-range values before the cast.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace tb {

// NaN fails both comparisons and is returned unchanged.
float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int32_t Clamp(int32_t value, int32_t min, int32_t max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

// A negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  // The comparison is strict, so without the denormal floor two zeros would not count as equal.
  return std::fabs(b - a) < std::fmax(1e-6f * scale, kEpsilon * 8.0f);
}

float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // Floor wraps negative input upward: t = -30 with length 360 gives -30 + 360 = 330. The clamp
  // absorbs rounding at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative input rounds up to exactly 360 above.
  if (r >= 360.0f) r -= 360.0f;
  return r + 0.0f;  // turns -0 into +0
}

float DeltaAngle(float current, float target) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the target is returned as given, otherwise the result stays unwrapped: 359 toward
  // 10 by 5 gives 364.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float Round(float value) { return std::nearbyint(value); }

int32_t TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exact in float; every float below it truncates into range.
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int32_t FloorToInt(float value) { return TruncToInt(std::floor(value)); }

int32_t CeilToInt(float value) { return TruncToInt(std::ceil(value)); }

int32_t RoundToInt(float value) { return TruncToInt(Round(value)); }

}  // namespace tb
