// Numbers to text and back in one invariant culture (grouping ",", decimal
// "."). Format drives AppendNumber; game code calls ToString and the parsers
// directly. Nothing here depends on the process locale.
//
// Default text of a float or double (no format, "G", "R"): the shortest digits
// that read back to the same value of that type (0.1f gives "0.1", 1/3.0f gives
// "0.33333334"), in fixed notation from 0.0001 up to an integer part of
// max(7, digits shown) digits for float (15 for double), else in exponent form:
// "1.5E-05", "1E+07" (float), "1E+15" (double). Non-finite values read "NaN",
// "Infinity", "-Infinity" under every format.
//
// Rounding: "N", "F", "D", "G<n>" round the exact binary value, half away from
// zero ("N1" of 0.35f, exactly 0.3499999940..., gives "0.3"; 2.5 with "N0"
// gives "3"; 0.125 with "N2" gives "0.13"). Custom patterns ("0.0", "00",
// "#,##0") first take the value to 7 significant digits (float) or 15
// (double), then round that half away from zero, so "0.0" of 0.35f gives "0.4".
// A "-" is written only when the rounded result is not zero.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/FormatArg.h"

namespace tb {

// Appends `arg` (a number) formatted with `spec`: "" (default), a standard
// specifier "D[n]", "N[n]", "F[n]", "G[n]", "R", or a custom pattern of
// '0', '#', '.', ',' (grouping between digits, scaling by 1000 just before the
// point), '%', quotes and '\' escapes. Returns false and appends nothing for a
// specifier the value cannot take ("D" on a float), an unknown letter, a
// precision above 99, or a pattern with ';' sections or an exponent.
bool AppendNumber(std::string& out, const FormatArg& arg, std::string_view spec);

std::string ToString(float value);
std::string ToString(double value);

template <std::integral T>
requires(!std::is_same_v<T, bool>) std::string ToString(T value) { return std::to_string(value); }

// Whole text must be a number, apart from surrounding white space and one
// leading '+'; "NaN" and "Infinity" are accepted for floats. Garbage and
// values out of the type's range return false and leave `out` untouched.
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
bool ParseInt(std::string_view text, std::int32_t& out);
bool ParseInt(std::string_view text, std::int64_t& out);

}  // namespace tb
