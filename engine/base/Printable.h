// Outside text (a file's words, keys, paths) as it may be shown in a log or
// on a terminal: printable ASCII as it is, every other byte (control bytes,
// the backslash, bytes above 0x7E) as \xNN, cut after a number of bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tb {

inline constexpr std::size_t kMaxPrintable = 40;

// The first maxBytes bytes of text escaped, then "..." when text is longer.
std::string Printable(std::string_view text, std::size_t maxBytes = kMaxPrintable);

}  // namespace tb
