/*
 * Shapes linear progress into an eased fraction and converts eases to and from their names.
 * Evaluate settles both ends before its switch, so the formulas there run only with t strictly
 * between 0 and 1. Power, elastic and bounce curves go through small helpers, and the other curves
 * are written inline. The name table is indexed by the numeric value of the ease, so its order
 * must match the enumeration.
 */
#include "engine/math/Ease.h"

#include <array>
#include <cmath>

namespace tb {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// A coefficient of the cubic rather than a distance: with it InBack dips to about -0.1 near t =
// 0.42.
constexpr float kBack = 1.70158f;
// InOutBack halves each of its two pieces, so it needs a larger coefficient to keep the dip near
// 0.1.
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float x, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPow(float t, int n) {
  if (t < 0.5f) return Pow(2.0f, n - 1) * Pow(t, n);
  return 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal curvature. Since n is d * d, the first reaches 1 at t = 1/d; each later
// one is shifted to its own low point and raised so that it also ends at 1, for example 0.25 +
// 0.75 at t = 2/d. Changing one constant alone breaks these joins.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Amplitude 1, so the phase shift is a quarter period.
float InElastic(float t, float period) {
  const float s = period / 4.0f;
  const float u = t - 1.0f;
  // At t = 1 the sine is sin(-pi/2) = -1, so the curve lands on 1. Near t = 0 the factor is still
  // about 2^-10, a residue that the early return in Evaluate hides.
  return -(std::exp2(10.0f * u) * std::sin((u - s) * (2.0f * kPi) / period));
}

// The point mirror of InElastic: equal to 1 - InElastic(1 - t, period).
float OutElastic(float t, float period) {
  const float s = period / 4.0f;
  return std::exp2(-10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// Too many names fail to compile, but too few leave empty entries at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",  "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  // Negated because NaN fails every comparison and must not reach the formulas.
  if (!(t < 1.0f)) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc: {
      // Folds t so that u rises to 1 at the middle and falls again; there c is 0 and both halves
      // give 0.5.
      const float u = t < 0.5f ? 2.0f * t : -2.0f * t + 2.0f;
      const float c = std::sqrt(1.0f - u * u);
      return t < 0.5f ? (1.0f - c) / 2.0f : (c + 1.0f) / 2.0f;
    }
    case Ease::InElastic:
      return InElastic(t, 0.3f);
    case Ease::OutElastic:
      return OutElastic(t, 0.3f);
    case Ease::InOutElastic:
      return t < 0.5f ? InElastic(2.0f * t, 0.45f) / 2.0f : (OutElastic(2.0f * t - 1.0f, 0.45f) + 1.0f) / 2.0f;
    case Ease::InBack:
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      if (u < 1.0f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
      const float v = u - 2.0f;
      return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  return t;  // a value outside the enumeration eases linearly
}

std::string_view EaseName(Ease ease) {
  const auto i = static_cast<std::int32_t>(ease);
  // An Ease can hold any int32 value through a cast, so the index is checked at both ends.
  return i >= 0 && i < kEaseCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

bool ParseEase(std::string_view name, Ease& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      // The table position is the enumerator's value.
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace tb
