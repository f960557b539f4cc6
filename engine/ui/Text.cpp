#include "engine/ui/Text.h"

namespace tb {

REGISTER_COMPONENT(Text);

std::string Text::visibleText() const {
  if (!richText) return text_;
  // A tag is '<' followed by a name (or '/') and a closing '>'; anything
  // else, such as "a < b", stays as written.
  std::string out;
  out.reserve(text_.size());
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '<' && i + 1 < text_.size()) {
      const char n = text_[i + 1];
      const bool tag_start = n == '/' || n == '#' || (n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z');
      const std::size_t close = text_.find('>', i + 1);
      if (tag_start && close != std::string::npos && text_.find('<', i + 1) > close) {
        i = close;
        continue;
      }
    }
    out += text_[i];
  }
  return out;
}

}  // namespace tb
