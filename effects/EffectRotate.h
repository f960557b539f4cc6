// Spins its object at constant angular speeds from the angles it had when
// created. Placed on templates; starts by itself when told to, and its owner
// stops, resumes, resets or turns it back.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"

class EffectRotate : public tb::Component {
 public:
  float rotationXSpeed() const { return _rotateXSpeed; }
  void set_rotationXSpeed(float v) { _rotateXSpeed = v; }
  float rotationYSpeed() const { return _rotateYSpeed; }
  void set_rotationYSpeed(float v) { _rotateYSpeed = v; }
  float rotationZSpeed() const { return _rotateZSpeed; }
  void set_rotationZSpeed(float v) { _rotateZSpeed = v; }

  void StartRotation() { _started = true; }
  void StopRotation() { _started = false; }
  bool IsStarted() const { return _started; }
  // Back to the angles at creation at once; the turn made so far is kept, so
  // the next frame goes on from where the spin had got to.
  void Reset();
  // Turns back to the angles at creation over 0.5 s, the shortest way; returns 0.5.
  float ResetToInitial();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(tb::Fields<EffectRotate>& f) {
    f.Add("_rotateXSpeed", &EffectRotate::_rotateXSpeed)
        .Add("_rotateYSpeed", &EffectRotate::_rotateYSpeed)
        .Add("_rotateZSpeed", &EffectRotate::_rotateZSpeed)
        .Add("_autoStart", &EffectRotate::_autoStart);
  }

 private:
  float _rotateXSpeed = 0.0f, _rotateYSpeed = 0.0f, _rotateZSpeed = 0.0f;
  bool _autoStart = false;
  bool _started = false;
  tb::Vec3 _originalRotation{0.0f};
  float _timeElapsed = 0.0f;
  // speed x elapsed per axis, kept in [0, 360) so that long spins stay precise.
  tb::Vec3 _turned{0.0f};
};
