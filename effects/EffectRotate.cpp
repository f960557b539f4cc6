/*
 * Adds up the turn per axis in _turned and sets the local angles to the recorded ones plus that
 * turn, without reading the current angles back. Other changes to the rotation are therefore
 * overwritten while it spins.
 */
#include "effects/EffectRotate.h"

#include "effects/EffectSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(EffectRotate);

void EffectRotate::Awake() {
  _originalRotation = transform()->localEulerAngles();
  _started = _autoStart;
}

void EffectRotate::OnDestroy() { tb::Kill(transform()); }

void EffectRotate::Reset() { transform()->set_localEulerAngles(_originalRotation); }

float EffectRotate::ResetToInitial() {
  tb::DOLocalRotate(transform(), _originalRotation, 0.5f);
  return 0.5f;
}

void EffectRotate::Update() {
  if (!_started) return;
  const float dt = tb::Time::deltaTime();
  _timeElapsed += dt;
  if (_rotateXSpeed == 0.0f && _rotateYSpeed == 0.0f && _rotateZSpeed == 0.0f) return;
  // At 90 degrees per second, a turn of 350 grows by 18 in 0.2 seconds to 368 and is kept as 8.
  _turned = effects::ToValidEulerAngle(_turned + tb::Vec3(_rotateXSpeed, _rotateYSpeed, _rotateZSpeed) * dt);
  transform()->set_localEulerAngles(effects::ToValidEulerAngle(_originalRotation + _turned));
}
