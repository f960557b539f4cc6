// Composite format strings: literal text with items "{index[,alignment][:spec]}"
// and "{{" / "}}" for braces, e.g. "X {0:N1}", "${0}/sec", "{0:D2}:{1:D2}".
// Game code formats every number it shows through here.
//
// Arguments: signed and unsigned integers, float, double, bool ("True",
// "False"), char, enums (by name when they have EnumNames, else by number)
// and text (std::string, std::string_view, const char*; null reads as "").
// Number specs are described in NumberText.h; text and bools ignore the spec.
// A positive alignment pads with spaces on the left, a negative one on the right.
//
// A malformed format (unmatched brace, missing index, bad alignment), an index
// without an argument, or a spec the argument cannot take ("{0:D2}" with a
// float) logs an error and returns the format text unchanged.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/EnumNames.h"
#include "engine/text/FormatArg.h"
#include "engine/text/NumberText.h"

namespace tb {

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
  return FormatList(format, list);
}

}  // namespace tb
