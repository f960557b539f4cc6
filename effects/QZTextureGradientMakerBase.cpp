/*
 * Turns a list of colour stops into bands, bakes them into a texture and applies it. ApplyGradient
 * leads the way: it gets the size, builds the bands, has Bake ask ColorAt for the colour at each
 * pixel's position, and hands the result on. Stops are expected in rising order of offset, as the
 * solid bands run from one stop towards the next.
 */
#include "effects/QZTextureGradientMakerBase.h"

#include "engine/math/Mathf.h"

namespace {
using Info = QZTextureGradientMakerBase::QZGradientInfo;
Info Solid(float from, float to, const tb::Color& c) { return Info{from, to, c, c, false}; }
Info Blend(float from, float to, const tb::Color& a, const tb::Color& b) { return Info{from, to, a, b, true}; }
}  // namespace

std::vector<Info> QZTextureGradientMakerBase::_FillColorInfoToGradientColorInfo(
    const std::vector<QZGradientColorItem>& items, float spread) {
  std::vector<Info> bands;
  const std::size_t n = items.size();
  if (n == 0) return bands;
  const auto o = [&](std::size_t k) { return items[k].offsetFrom; };
  const auto c = [&](std::size_t k) { return items[k].gradientColor; };
  // Without a spread the colours meet at hard edges: stops at 0 and 0.5 give bands 0..0.5 and
  // 0.5..1.
  if (spread <= 0.0f) {
    for (std::size_t k = 0; k + 1 < n; ++k) bands.push_back(Solid(o(k), o(k + 1), c(k)));
    bands.push_back(Solid(o(n - 1), 1.0f, c(n - 1)));
    return bands;
  }
  const float h = spread * 0.5f;
  if (n == 1) {
    bands.push_back(Solid(0.0f, 1.0f, c(0)));
    return bands;
  }
  // With two stops the first one's offset is not used: its colour starts at 0.
  bands.push_back(Solid(n == 2 ? 0.0f : o(0), o(1) - h, c(0)));
  // Each blend is centred on its stop: stops at 0 and 0.5 with a spread of 0.2 give solid 0..0.4,
  // blend 0.4..0.6 and solid 0.6..1.
  for (std::size_t k = 1; k < n; ++k) {
    bands.push_back(Blend(o(k) - h, o(k) + h, c(k - 1), c(k)));
    if (k + 1 < n) bands.push_back(Solid(o(k) + h, o(k + 1) - h, c(k)));
  }
  bands.push_back(Solid(o(n - 1) + h, 1.0f, c(n - 1)));
  return bands;
}

tb::Color QZTextureGradientMakerBase::ColorAt(const std::vector<Info>& bands, float v) {
  for (const Info& b : bands) {
    // A band's end belongs to the next band, so v = 0.5 skips a band 0..0.5. Places that no band
    // covers are white.
    if (!(b.endOffset > v)) continue;
    if (v < b.startOffset) return tb::Color::white;
    if (!b.isGradient) return b.colStart;
    const float span = b.endOffset - b.startOffset;
    const float t = span > 0.0f ? tb::Clamp01((v - b.startOffset) / span) : 1.0f;
    return b.colStart + (b.colEnd - b.colStart) * t;
  }
  return tb::Color::white;
}

std::shared_ptr<tb::Texture2D> QZTextureGradientMakerBase::Bake(int width, int height, bool bVertical,
                                                                const std::function<tb::Color(float)>& colorAt,
                                                                const std::function<float(int, int)>& alphaAt) {
  auto texture = std::make_shared<tb::Texture2D>(width, height);
  const int w = texture->width(), h = texture->height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The position stops short of 1: the last of 256 pixels is at 255/256, still below the final
      // band's end at 1.
      const float v = tb::Clamp01(bVertical ? static_cast<float>(y) / static_cast<float>(h)
                                            : static_cast<float>(x) / static_cast<float>(w));
      texture->SetPixel(x, y, colorAt(v).WithAlpha(alphaAt(x, y)));
    }
  texture->Apply();
  return texture;
}

void QZTextureGradientMakerBase::_GetTextureSize(bool bVertical, int& width, int& height) {
  width = bVertical ? 1 : 256;
  height = bVertical ? 256 : 1;
}

void QZTextureGradientMakerBase::ApplyGradient(const std::vector<QZGradientColorItem>& colorInfo,
                                               QZShaderKind shaderKind, bool bVertical) {
  // An empty list leaves the gradient applied earlier in place.
  if (colorInfo.empty()) return;
  int width = 0, height = 0;
  _GetTextureSize(bVertical, width, height);
  const std::vector<Info> bands = _FillColorInfoToGradientColorInfo(colorInfo, _spread);
  auto texture = Bake(
      width, height, bVertical, [&](float v) { return ColorAt(bands, v); },
      [this](int x, int y) { return _GetAlphaValueOfTexture(x, y); });
  // Called before _bakedTexture takes the new texture, so the previous one is still stored there
  // at this point.
  _Release();
  _bakedTexture = texture;
  _ApplyGradientTexture(texture, shaderKind);
}

void QZTextureGradientMakerBase::Revert() {
  _RevertTexture();
  _Release();
}
