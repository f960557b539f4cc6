// A pulsing highlight along a path: a line through the path's vertices,
// shown with the highlight material while started and hidden when stopped.
#pragma once

#include "effects/EffectHighlightBase.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PathCreator.h"

class EffectHighlightPath : public EffectHighlightBase {
 public:
  // Without a path (or its line) nothing happens.
  void Initialize() override;
  void Cleanup() override;
  void StartHighlightEffect() override;
  void StopHighlightEffect() override;

  tb::LineRenderer* line() const { return _lineRenderer.Get(); }

  static void Describe(tb::Fields<EffectHighlightPath>& f) {
    f.Inherit<EffectHighlightBase>().Add("_path", &EffectHighlightPath::_path);
  }

 protected:
  // Takes the line on the same object and hides it.
  void _MyAwake() override;

 private:
  std::shared_ptr<tb::Material> _Material() const;

  tb::Handle<tb::PathCreator> _path;
  tb::Handle<tb::LineRenderer> _lineRenderer;
};
