// A gradient maker of the same shape that samples the engine's colour
// gradient instead of bands: one colour key at each stop (at most eight),
// opaque throughout. It has no target of its own; its bake is kept until the
// next bake, a revert or its end.
#pragma once

#include <memory>
#include <vector>

#include "effects/QZGradientColorItem.h"
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/render/Texture2D.h"

class QZTextureGradientMakerBaseByGradient : public tb::Component {
 public:
  // Without stops the gradient is white; one stop colours all of it.
  void ApplyGradient(const std::vector<QZGradientColorItem>& colorInfo, bool bVertical);
  void Revert();

  const std::shared_ptr<tb::Texture2D>& bakedTexture() const { return _bakedTexture; }
  static tb::Gradient GradientOf(const std::vector<QZGradientColorItem>& colorInfo);

  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }
  void OnDestroy() override { _bakedTexture.reset(); }

  static void Describe(tb::Fields<QZTextureGradientMakerBaseByGradient>& f) {
    f.Add("_spread", &QZTextureGradientMakerBaseByGradient::_spread);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _GetTextureSize(bool bVertical, int& width, int& height);
  virtual float _GetAlphaValueOfTexture(int /*x*/, int /*y*/) { return 1.0f; }
  virtual void _RevertTexture() {}
  virtual void _ApplyGradientTexture(const std::shared_ptr<tb::Texture2D>& /*texture*/) {}

  // Kept for templates; the key rule above does not blend by it.
  float _spread = 0.1f;
  std::shared_ptr<tb::Texture2D> _bakedTexture;
};
