/*
 * Turns a list of colour stops into an engine gradient, samples that along a strip 256 texels long
 * and one thick, and keeps the result before handing it to the apply hook. That hook is empty
 * here, so without a subclass the bake is only to be had through its getter.
 */
#include "effects/QZTextureGradientMakerBaseByGradient.h"

#include "effects/QZTextureGradientMakerBase.h"

REGISTER_COMPONENT(QZTextureGradientMakerBaseByGradient);

tb::Gradient QZTextureGradientMakerBaseByGradient::GradientOf(const std::vector<QZGradientColorItem>& colorInfo) {
  std::vector<tb::GradientColorKey> keys;
  if (colorInfo.size() == 1) {
    keys = {{colorInfo[0].gradientColor, 0.0f}, {colorInfo[0].gradientColor, 1.0f}};
  } else {
    for (const QZGradientColorItem& item : colorInfo) {
      // Stops past the limit are dropped from the end of the list: of ten stops, the last two
      // leave no trace.
      if (keys.size() == tb::Gradient::kMaxKeys) break;
      keys.push_back({item.gradientColor, item.offsetFrom});
    }
  }
  return tb::Gradient(std::move(keys), {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

void QZTextureGradientMakerBaseByGradient::_GetTextureSize(bool bVertical, int& width, int& height) {
  width = bVertical ? 1 : 256;
  height = bVertical ? 256 : 1;
}

void QZTextureGradientMakerBaseByGradient::ApplyGradient(const std::vector<QZGradientColorItem>& colorInfo,
                                                         bool bVertical) {
  int width = 0, height = 0;
  _GetTextureSize(bVertical, width, height);
  const tb::Gradient gradient = GradientOf(colorInfo);
  _bakedTexture = QZTextureGradientMakerBase::Bake(
      width, height, bVertical, [&](float v) { return gradient.Evaluate(v); },
      [this](int x, int y) { return _GetAlphaValueOfTexture(x, y); });
  _ApplyGradientTexture(_bakedTexture);
}

void QZTextureGradientMakerBaseByGradient::Revert() {
  _RevertTexture();
  _bakedTexture.reset();
}
