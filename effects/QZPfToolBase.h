// Base of the tools characters hold: shown and hidden, with a particle effect
// to start and stop, and hooks for subclasses. No code uses it yet.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "foundation/GameComponentBase.h"

class QZPfToolBase : public GameComponentBase {
 public:
  // Sets the object's own active flag when it differs.
  void ShowTool(bool bShow);
  virtual void Cleanup() {}
  // Plays the effect unless it plays already.
  virtual void StartToolEffect();
  // Stops and clears a playing effect.
  virtual void StopToolEffect();

  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }
  void Update() override { _MyUpdate(); }

  static void Describe(tb::Fields<QZPfToolBase>& f) { f.Add("_particle", &QZPfToolBase::_particle); }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}

  tb::Handle<tb::ParticleSystem> _particle;
};
