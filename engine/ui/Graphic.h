// Base of everything drawn on a canvas (images, text labels): a colour and
// whether it takes part in UI ray casts. The event system hit-tests every
// active, enabled raycast target under a canvas; a hit needs the point in
// the graphic's rectangle, inside every Mask above it, and accepted by every
// IRaycastFilter on its object and parents. Colour and alpha are plain
// setters for tweens.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace tb {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void set_color(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }

  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above; null when not on a canvas.
  Canvas* canvas() const;
  // Whether a screen point seen by `camera` (null: pixel space) hits it.
  bool Raycast(Vec2 screen, Camera* camera, float* distance = nullptr, Vec3* world = nullptr) const;

  static void Describe(Fields<Graphic>& f);

 protected:
  Color color_ = Color::white;
};

}  // namespace tb
