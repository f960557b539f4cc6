// A light source as data: kind, colour, intensity, range and cone. The play
// controller turns the directional light; nothing is lit headless.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"

namespace tb {

enum class LightType : int { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows : int { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;

  static void Describe(Fields<Light>& f) {
    f.Add("lightType", &Light::type)
        .Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("range", &Light::range)
        .Add("spotAngle", &Light::spotAngle)
        .Add("shadows", &Light::shadows);
  }
};

}  // namespace tb
