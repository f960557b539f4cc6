// Base of the pulsing highlights: a colour that runs from a start to an end
// colour and back, endlessly, on a material. Placed on templates; the owner
// initialises it once, starts and stops it, and cleans it up. Subclasses
// choose what carries the material (a mesh, a line along a path).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"
#include "engine/render/Material.h"

class EffectHighlightBase : public tb::Component {
 public:
  const tb::Color& HighlightStartColor() const { return _highlightStartColor; }
  void set_HighlightStartColor(const tb::Color& c) { _highlightStartColor = c; }
  const tb::Color& HighlightEndColor() const { return _highlightEndColor; }
  void set_HighlightEndColor(const tb::Color& c) { _highlightEndColor = c; }
  const std::shared_ptr<tb::Material>& HighlightMaterial() const { return _highlightMaterial; }
  // Stores nothing: the material comes from the template.
  void set_HighlightMaterial(std::shared_ptr<tb::Material> /*material*/) {}
  float HighlightingPeriod() const { return _highlightingPeriod; }
  void set_HighlightingPeriod(float seconds) { _highlightingPeriod = seconds; }

  virtual void Initialize() {}
  virtual void Cleanup() {}
  virtual void StartHighlightEffect() {}
  virtual void StopHighlightEffect() {}

  // Without a highlight material the creation hook is skipped.
  void Awake() override {
    if (_highlightMaterial) _MyAwake();
  }
  void Start() override { _MyStart(); }
  void Update() override { _MyUpdate(); }

  static void Describe(tb::Fields<EffectHighlightBase>& f) {
    f.Add("_highlightStartColor", &EffectHighlightBase::_highlightStartColor)
        .Add("_highlightEndColor", &EffectHighlightBase::_highlightEndColor)
        .Add("_highlightMaterial", &EffectHighlightBase::_highlightMaterial)
        .Add("_highlightingPeriod", &EffectHighlightBase::_highlightingPeriod);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  // Sets the start colour, then runs to the end colour and back for ever.
  void _StartPulse(const std::shared_ptr<tb::Material>& m) const;
  // Kills the pulse and shows the start colour.
  void _StopPulse(const std::shared_ptr<tb::Material>& m) const;

  tb::Color _highlightStartColor{1.0f, 0.0f, 0.0f, 0.7f};
  tb::Color _highlightEndColor{1.0f, 0.0f, 0.0f, 0.2f};
  std::shared_ptr<tb::Material> _highlightMaterial;
  float _highlightingPeriod = 0.5f;
};
