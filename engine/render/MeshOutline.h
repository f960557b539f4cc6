// An outline drawn around the renderer on the same object, with a colour for
// the outline and one for the front fill; switched by enabling the
// component. Figure parts turn it on for hints and drag feedback.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"

namespace tb {

class MeshOutline : public Component {
 public:
  Color outlineColor = Color::white;
  Color frontColor = Color::clear;
  float outlineWidth = 2.0f;

  static void Describe(Fields<MeshOutline>& f) {
    f.Add("outlineColor", &MeshOutline::outlineColor)
        .Add("frontColor", &MeshOutline::frontColor)
        .Add("outlineWidth", &MeshOutline::outlineWidth);
  }
};

}  // namespace tb
