// A bouncing scale pulse for an icon: out to a factor of its scale at
// creation and back (0.4 s). Placed on templates; its owner shows it, and a
// new show restarts it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"

class QZEffectIconShake : public tb::Component {
 public:
  void ShowEffect();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(tb::Fields<QZEffectIconShake>& f) { f.Add("_targetScale", &QZEffectIconShake::_targetScale); }

 private:
  tb::Vec3 _originalLocalScale{1.0f};
  float _targetScale = 1.3f;
};
