// A sprite: an area of a texture with a pivot, a pixel density and a
// nine-slice border. Sprite renderers and UI images show one. Inline or file
// form ("Sprites/Coin"):
//   {"name": "Coin", "texture": {"asset": "Textures/Coin"}, "rect": [0, 0, 64, 64],
//    "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [0, 0, 0, 0]}
// The rect defaults to the whole texture; without a texture it gives the size.
#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

namespace tb {

class Sprite : public Asset {
 public:
  // `pivot` is normalised (0..1 of the rect); `border` is left, bottom, right, top in pixels.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        const Vec2& pivot = Vec2(0.5f), float pixelsPerUnit = 100.0f,
                                        const Vec4& border = Vec4(0.0f));

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // In pixels from the rect's bottom-left corner.
  Vec2 pivot() const { return pivot_ * rect_.size(); }
  const Vec2& normalizedPivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixels_per_unit_; }
  const Vec4& border() const { return border_; }
  // Extent in local units, the pivot at the origin.
  Bounds bounds() const;

  static bool Read(const Json& j, Sprite& s, LoadContext& ctx);
  static void Write(const Sprite& s, Json& out);

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f};
  float pixels_per_unit_ = 100.0f;
  Vec4 border_{0.0f};
};

}  // namespace tb
