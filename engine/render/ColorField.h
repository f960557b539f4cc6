// Colours as template fields: an array [r, g, b, a] of floats in [0, 1]
// (alpha 1 when left out) or a string "#RRGGBB" / "#RRGGBBAA". `Color32`
// takes 0..255 integers or the same strings.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/math/Color.h"

namespace tb {

// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt otherwise.
std::optional<Color32> ParseHexColor(std::string_view text);

template <>
struct FieldTraits<Color> {
  static bool Read(const Json& j, Color& c, LoadContext& ctx);
  static void Write(const Color& c, Json& out);
  static void Copy(const Color& s, Color& d, const CloneMap&) { d = s; }
};

template <>
struct FieldTraits<Color32> {
  static bool Read(const Json& j, Color32& c, LoadContext& ctx);
  static void Write(const Color32& c, Json& out);
  static void Copy(const Color32& s, Color32& d, const CloneMap&) { d = s; }
};

}  // namespace tb
