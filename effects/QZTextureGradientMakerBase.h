// Bakes a short list of colour stops into a new small texture along one axis
// (each stop holding its colour up to the next, with a narrow blend around
// every stop but the first) and hands it to a target through hooks that the
// mesh and UI-image makers fill in. The maker owns its last baked texture
// (and sprite) and lets them go on the next bake, on revert and on destroy.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "effects/QZGradientColorItem.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

class QZTextureGradientMakerBase : public tb::Component {
 public:
  enum class QZShaderKind : int { None = -1, ShaderWaterElemental = 0, ShaderToonyColorsPro = 1, ShaderSprite = 2 };
  struct QZGradientInfo {
    float startOffset = 0.0f;
    float endOffset = 0.0f;
    tb::Color colStart{};
    tb::Color colEnd{};
    bool isGradient = false;
  };

  // Without stops nothing is baked and the target stays as it is.
  void ApplyGradient(const std::vector<QZGradientColorItem>& colorInfo, QZShaderKind shaderKind, bool bVertical);
  void Revert();

  float spread() const { return _spread; }
  void set_spread(float s) { _spread = s; }
  const std::shared_ptr<tb::Texture2D>& bakedTexture() const { return _bakedTexture; }

  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }
  void OnDestroy() override { _Release(); }

  // The bands of a stop list (stops in ascending order).
  static std::vector<QZGradientInfo> _FillColorInfoToGradientColorInfo(const std::vector<QZGradientColorItem>& items,
                                                                       float spread);
  // The first band ending after v; white below that band's start.
  static tb::Color ColorAt(const std::vector<QZGradientInfo>& bands, float v);
  // A width x height texture whose texel (x, y) gets colorAt(v) with v the
  // clamped share along the axis (x / width, or y / height when vertical)
  // and alphaAt(x, y); applied.
  static std::shared_ptr<tb::Texture2D> Bake(int width, int height, bool bVertical,
                                             const std::function<tb::Color(float)>& colorAt,
                                             const std::function<float(int, int)>& alphaAt);

  static void Describe(tb::Fields<QZTextureGradientMakerBase>& f) {
    f.Add("_spread", &QZTextureGradientMakerBase::_spread);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _GetTextureSize(bool bVertical, int& width, int& height);
  virtual float _GetAlphaValueOfTexture(int /*x*/, int /*y*/) { return 1.0f; }
  virtual void _RevertTexture() {}
  virtual void _ApplyGradientTexture(const std::shared_ptr<tb::Texture2D>& /*texture*/, QZShaderKind /*shaderKind*/) {}

  // Lets the last bake go.
  void _Release() {
    _bakedTexture.reset();
    _bakedSprite.reset();
  }

  float _spread = 0.05f;
  std::shared_ptr<tb::Texture2D> _bakedTexture;
  std::shared_ptr<tb::Sprite> _bakedSprite;
};
