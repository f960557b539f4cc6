// A beam drawn as a two-point line from its object along the object's forward
// axis, with the textures repeating per world unit. Placed on templates, it
// runs by itself each frame: hidden until its first update shows it, until
// DisablePrepare hides it for good.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/LineRenderer.h"

class QZPfEffectLineLaser : public tb::Component {
 public:
  float MaxLength = 0.0f;
  tb::Handle<tb::LineRenderer> Laser;
  float MainTextureLength = 1.0f;
  float NoiseTextureLength = 1.0f;
  // x, y: the main texture's scale; z, w: the noise texture's scale.
  tb::Vec4 Length{1.0f, 1.0f, 1.0f, 1.0f};
  bool LaserSaver = false;
  bool UpdateSaver = false;

  // Hides the line and stops its geometry updates.
  void DisablePrepare();

  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<QZPfEffectLineLaser>& f) {
    f.Add("MaxLength", &QZPfEffectLineLaser::MaxLength)
        .Add("MainTextureLength", &QZPfEffectLineLaser::MainTextureLength)
        .Add("NoiseTextureLength", &QZPfEffectLineLaser::NoiseTextureLength)
        .Add("Length", &QZPfEffectLineLaser::Length);
  }
};
