// Bakes gradients for a UI image: the texture takes the texel grid and the
// transparency of the image's sprite at creation and becomes a new sprite of
// the same shape, shown untinted; a revert gives the image back its sprite
// and tint. The progress bar owns one.
#pragma once

#include "effects/QZTextureGradientMakerBase.h"
#include "engine/ui/Image.h"

class QZTextureGradientMakerUIImage : public QZTextureGradientMakerBase {
 public:
  const std::shared_ptr<tb::Sprite>& bakedSprite() const { return _bakedSprite; }

  static void Describe(tb::Fields<QZTextureGradientMakerUIImage>& f) {
    f.Inherit<QZTextureGradientMakerBase>().Add("_image", &QZTextureGradientMakerUIImage::_image);
  }

 protected:
  void _MyAwake() override;
  // The recorded sprite's texture size; 64 x 64 without one.
  void _GetTextureSize(bool bVertical, int& width, int& height) override;
  // The recorded sprite's alpha; 1 without it or outside it.
  float _GetAlphaValueOfTexture(int x, int y) override;
  void _ApplyGradientTexture(const std::shared_ptr<tb::Texture2D>& texture, QZShaderKind shaderKind) override;
  void _RevertTexture() override;

 private:
  const tb::Texture2D* _OriginalTexture() const;

  tb::Handle<tb::Image> _image;
  std::shared_ptr<tb::Sprite> _spriteOriginal;
  tb::Color _colorOrigianl = tb::Color::white;
};
