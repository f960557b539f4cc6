/*
 * Escapes text byte by byte; the backslash is included so that a literal \x41 in the input cannot
 * pass for an escape.
 */
#include "engine/base/Printable.h"

#include <cstdio>

namespace tb {

std::string Printable(std::string_view text, std::size_t maxBytes) {
  std::string out;
  // The limit counts input bytes, so 40 control bytes give 160 characters.
  for (std::size_t i = 0; i < text.size() && i < maxBytes; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  if (text.size() > maxBytes) out += "...";
  return out;
}

}  // namespace tb
