// A text label placed in the world (gate operands, ladder steps, money
// toasts): text, font size and colour as data.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"

namespace tb {

class Label3D : public Component {
 public:
  std::string text;
  float fontSize = 36.0f;
  Color color = Color::white;

  static void Describe(Fields<Label3D>& f) {
    f.Add("text", &Label3D::text).Add("fontSize", &Label3D::fontSize).Add("color", &Label3D::color);
  }
};

}  // namespace tb
