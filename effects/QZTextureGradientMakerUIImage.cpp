/*
 * Records the image's sprite and tint on waking, and takes the bake's size and alpha from that
 * record, not from what the image shows later. A second bake therefore does not build on the first
 * one's sprite, and a revert can put the record back. Waking has to come before a bake or a
 * revert, which would otherwise work from an empty record.
 */
#include "effects/QZTextureGradientMakerUIImage.h"

REGISTER_COMPONENT(QZTextureGradientMakerUIImage);

void QZTextureGradientMakerUIImage::_MyAwake() {
  tb::Image* image = _image.Get();
  if (!image) return;
  _spriteOriginal = image->sprite();
  _colorOrigianl = image->color();
}

const tb::Texture2D* QZTextureGradientMakerUIImage::_OriginalTexture() const {
  return _spriteOriginal ? _spriteOriginal->texture().get() : nullptr;
}

void QZTextureGradientMakerUIImage::_GetTextureSize(bool /*bVertical*/, int& width, int& height) {
  const tb::Texture2D* t = _OriginalTexture();
  width = t ? t->width() : 64;
  height = t ? t->height() : 64;
}

float QZTextureGradientMakerUIImage::_GetAlphaValueOfTexture(int x, int y) {
  const tb::Texture2D* t = _OriginalTexture();
  // An unreadable texture counts as opaque, as its texels cannot be fetched.
  if (!t || !t->isReadable || x < 0 || y < 0 || x >= t->width() || y >= t->height()) return 1.0f;
  return t->GetPixel(x, y).a;
}

void QZTextureGradientMakerUIImage::_ApplyGradientTexture(const std::shared_ptr<tb::Texture2D>& texture,
                                                          QZShaderKind /*shaderKind*/) {
  tb::Image* image = _image.Get();
  if (!image) return;
  // The bake has the size of the recorded sprite's texture, so the old rectangle, pivot and border
  // still fit; a sprite cut from an atlas keeps its place.
  const tb::Rect rect = _spriteOriginal ? _spriteOriginal->rect()
                                        : tb::Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                                   static_cast<float>(texture->height())};
  _bakedSprite = _spriteOriginal ? tb::Sprite::Create(texture, rect, _spriteOriginal->normalizedPivot(),
                                                      _spriteOriginal->pixelsPerUnit(), _spriteOriginal->border())
                                 : tb::Sprite::Create(texture, rect);
  image->set_sprite(_bakedSprite);
  image->set_color(tb::Color::white);
}

void QZTextureGradientMakerUIImage::_RevertTexture() {
  tb::Image* image = _image.Get();
  if (!image) return;
  image->set_sprite(_spriteOriginal);
  image->set_color(_colorOrigianl);
}
