// A text label with markup on by default: the label used wherever styled
// text is shown (counters, titles, toasts). Same fields as Text.
#pragma once

#include "engine/ui/Text.h"

namespace tb {

class RichText : public Text {
 public:
  RichText() {
    richText = true;
    font_size_ = 36;
  }
  static void Describe(Fields<RichText>& f) { f.Inherit<Text>(); }
};

}  // namespace tb
