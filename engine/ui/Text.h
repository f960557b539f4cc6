// A UI text label: the string, its font size, alignment and colour (alpha
// through the colour). Counters, titles, toasts and buttons write it; tests
// read it. With richText on, markup tags like <color=#FF0000> or <b> are
// kept in text() and left out of visibleText().
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace tb {

class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
  };

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  float fontSize() const { return font_size_; }
  void set_fontSize(float size) { font_size_ = size; }

  Alignment alignment = Alignment::UpperLeft;
  bool richText = false;

  // The text as shown: markup removed when richText is on.
  std::string visibleText() const;

  static void Describe(Fields<Text>& f) {
    f.Inherit<Graphic>()
        .Add("text", &Text::text_)
        .Add("fontSize", &Text::font_size_)
        .Add("alignment", &Text::alignment)
        .Add("richText", &Text::richText);
  }

 protected:
  std::string text_;
  float font_size_ = 14;
};

}  // namespace tb
