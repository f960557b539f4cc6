// Easing curves: map a tween's linear progress t in [0, 1] to an eased
// fraction (Penner's formulas). Tweens call Evaluate each step; templates
// name eases by their enumerator names.
//
// Every ease gives exactly 0 at t <= 0 and exactly 1 at t >= 1 (NaN counts as
// finished). Back overshoots by 1.70158 (InOutBack by 1.70158 * 1.525);
// elastic uses amplitude 1 and period 0.3 (0.45 for InOutElastic).
#pragma once

#include <cstdint>
#include <string_view>

namespace tb {

enum class Ease : std::int32_t {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InElastic = 22,
  OutElastic = 23,
  InOutElastic = 24,
  InBack = 25,
  OutBack = 26,
  InOutBack = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
};

// The ease of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = 31;

float Evaluate(Ease ease, float t);

// Enumerator name ("OutBack"); "" for a value outside the enumeration.
std::string_view EaseName(Ease ease);
// Exact, case-sensitive name; false (out untouched) when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace tb
