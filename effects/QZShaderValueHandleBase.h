// What the two shader-value setters share: the dissolve direction and levels
// set on the template, and the mesh renderer on their object, whose own
// material copy they write. The direction is written before the first frame.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

class QZShaderValueHandleBase : public tb::Component {
 public:
  void Awake() override { _meshRenderer = GetComponent<tb::MeshRenderer>(); }
  void Start() override {
    if (auto m = _Material()) m->SetVector("_DissolveDirection", tb::Vec4(_dissolveDirection, 0.0f));
  }

  static void Describe(tb::Fields<QZShaderValueHandleBase>& f) {
    f.Add("_dissolveDirection", &QZShaderValueHandleBase::_dissolveDirection)
        .Add("_dissoveOffsetEmpty", &QZShaderValueHandleBase::_dissoveOffsetEmpty)
        .Add("_dissolveOffetFull", &QZShaderValueHandleBase::_dissolveOffetFull);
  }

 protected:
  // Null without a mesh renderer.
  std::shared_ptr<tb::Material> _Material() const {
    tb::MeshRenderer* r = _meshRenderer.Get();
    return r ? r->material() : nullptr;
  }

  tb::Vec3 _dissolveDirection{0.0f, 180.0f, 0.0f};
  tb::Vec3 _dissoveOffsetEmpty{0.0f, 0.57f, 0.0f};
  tb::Vec3 _dissolveOffetFull{0.0f, -1.0f, 0.0f};
  tb::Handle<tb::MeshRenderer> _meshRenderer;
};
