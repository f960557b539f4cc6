// A UI graphic that shows a sprite tinted by its colour; filled images show
// the share fillAmount (0..1) of it, cut by fillMethod from fillOrigin.
// Progress bars, icons and backgrounds; the event system hits its whole
// rectangle whatever the fill.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tb {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  float fillAmount() const;
  void set_fillAmount(float v);  // clamped to [0, 1]; NaN reads as 0

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit).
  void SetNativeSize();

  static void Describe(Fields<Image>& f) {
    f.Inherit<Graphic>()
        .Add("sprite", &Image::sprite_)
        .Add("imageType", &Image::type)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("fillClockwise", &Image::fillClockwise)
        .Add("fillAmount", &Image::fill_amount_)
        .Add("preserveAspect", &Image::preserveAspect);
  }

 private:
  std::shared_ptr<Sprite> sprite_;
  float fill_amount_ = 1;
};

}  // namespace tb
