// One argument of Format, captured by value kind. Built by MakeFormatArg from
// the caller's argument; text arguments are views that live as long as the
// Format call.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/text/EnumNames.h"

namespace tb {

struct FormatArg {
  enum class Kind : std::uint8_t { Int, UInt, Float, Double, Text };
  Kind kind = Kind::Text;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0.0;  // a float widens exactly; Kind::Float keeps its own precision rules
  std::string_view text;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
  using Kind = FormatArg::Kind;
  FormatArg arg;
  if constexpr (std::is_same_v<T, bool>) {
    arg.text = value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    arg.text = std::string_view(&value, 1);
  } else if constexpr (std::is_enum_v<T>) {
    arg.text = EnumToName(value);
    if (arg.text.empty()) return MakeFormatArg(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::signed_integral<T>) {
    arg.kind = Kind::Int;
    arg.i = value;
  } else if constexpr (std::unsigned_integral<T>) {
    arg.kind = Kind::UInt;
    arg.u = value;
  } else if constexpr (std::is_floating_point_v<T>) {
    arg.kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
    arg.d = static_cast<double>(value);
  } else if constexpr (std::is_convertible_v<const T&, const char*>) {
    const char* s = value;
    if (s) arg.text = s;
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>, "Format takes numbers, bools, enums and text");
    arg.text = std::string_view(value);
  }
  return arg;
}

}  // namespace tb
