// One road piece of a runner course: its floor texture tiles five times per
// unit of its scaling root's length, and its floor takes a colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

class QZPfRoadBase : public tb::Component {
 public:
  static constexpr const char* kTextureProperty = "_BaseMap";

  // The tiling, when the scaling root, the floor and a material index are set.
  void Awake() override;
  // The tiling again, whatever the checks at creation found.
  void Start() override;
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  // Every material of the floor (its own copies) takes the colour.
  void SetRoadColor(const tb::Color& c);

  static void Describe(tb::Fields<QZPfRoadBase>& f) {
    f.Add("_scalingRoot", &QZPfRoadBase::_scalingRoot)
        .Required()
        .Add("_meshFloorTexture", &QZPfRoadBase::_meshFloorTexture)
        .Required()
        .Add("_materialIndex", &QZPfRoadBase::_materialIndex)
        .Add("_meshTextureScalingFactor", &QZPfRoadBase::_meshTextureScalingFactor);
  }

 private:
  void _UpdateTextureScale();

  tb::Handle<tb::Transform> _scalingRoot;
  tb::Handle<tb::MeshRenderer> _meshFloorTexture;
  int _materialIndex = -1;
  float _meshTextureScalingFactor = 5.0f;
};
