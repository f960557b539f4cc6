// Shows a sprite in the world with a tint; merge boards pulse its colour.
#pragma once

#include <memory>

#include "engine/render/ColorField.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tb {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;

  static void Describe(Fields<SpriteRenderer>& f) {
    f.Inherit<Renderer>()
        .Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY);
  }

 protected:
  bool LocalBounds(Bounds& out) const override;
};

}  // namespace tb
