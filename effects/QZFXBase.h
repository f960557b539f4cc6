// Base of the click and appear effects that sit beside a button's other
// components: the button calls StartFX on every one of them when pressed
// and keeps the length it returns. Subclasses fill in the hooks.
#pragma once

#include "foundation/GameComponentBase.h"

class QZFXBase : public GameComponentBase {
 public:
  // Starts the effect; returns its total length in seconds.
  virtual float StartFX() { return 0.0f; }
  // Stops it where it stands.
  virtual void StopFX() {}
  // Puts the object back as it was before any effect.
  virtual void ResetToOriginal() {}

  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }
  void Update() override { _MyUpdate(); }
  void OnDestroy() override { _MyOnDestroy(); }

  static void Describe(tb::Fields<QZFXBase>& f) { f.Add("_duration", &QZFXBase::_duration); }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  virtual void _MyOnDestroy() {}

  float _duration = 0.5f;  // one phase of the effect
};
