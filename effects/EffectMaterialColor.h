// Changes the colour of every material of its object's mesh from one colour
// to another over a duration, along an optional curve, then holds the end
// colour. Placed on templates; its owner starts and stops it (the elapsed
// time is kept across a stop).
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"
#include "engine/render/ColorField.h"
#include "engine/render/Material.h"

class EffectMaterialColor : public tb::Component {
 public:
  float duration() const { return _duration; }
  void set_duration(float seconds) { _duration = seconds; }
  void StartEffect() { _started = true; }
  void StopEffect() { _started = false; }

  // Takes the mesh's own material copies and gives each the start colour.
  void Awake() override;
  void Update() override;
  void OnDestroy() override { _materials.clear(); }

  const std::vector<std::shared_ptr<tb::Material>>& materials() const { return _materials; }

  static void Describe(tb::Fields<EffectMaterialColor>& f) {
    f.Add("_colorFrom", &EffectMaterialColor::_colorFrom)
        .Add("_colorTo", &EffectMaterialColor::_colorTo)
        .Add("_curveEase", &EffectMaterialColor::_curveEase)
        .Add("_duration", &EffectMaterialColor::_duration);
  }

 private:
  tb::Color _colorFrom = tb::Color::white;
  tb::Color _colorTo = tb::Color::white;
  // Without keys the progress is linear.
  tb::AnimationCurve _curveEase;
  float _duration = 1.0f;
  std::vector<std::shared_ptr<tb::Material>> _materials;
  float _timeElapsed = 0.0f;
  bool _started = false;
};
