/*
 * While a cycle is owed, each frame puts the pivot at its saved local position plus the curve's
 * height at the cycle's progress. StartAction owes one cycle, and a finished cycle owes the next
 * as long as repeating is on.
 */
#include "effects/QZFunActionShakeUpDown.h"

#include "effects/EffectSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

REGISTER_COMPONENT(QZFunActionShakeUpDown);

// The default keys dip to -0.2 twice in the first half of a cycle, then stay level.
QZFunActionShakeUpDown::QZFunActionShakeUpDown()
    : _movePattern({{0.0f, 0.0f}, {0.125f, -0.2f}, {0.25f, 0.0f}, {0.375f, -0.2f}, {0.5f, 0.0f}, {1.0f, 0.0f}}) {}

void QZFunActionShakeUpDown::Awake() {
  if (tb::Transform* p = _movePivot.Get()) _originalLocalPos = p->localPosition();
}

void QZFunActionShakeUpDown::Start() {
  if (_autoStart) StartAction();
}

void QZFunActionShakeUpDown::StartAction() {
  _repeat = true;
  _remainedCount = 1;
}

void QZFunActionShakeUpDown::Update() {
  tb::Transform* pivot = _movePivot.Get();
  if (_remainedCount < 1 || !pivot) return;
  _elapsed += tb::Time::deltaTime();
  const float t = tb::Clamp01(effects::Progress(_elapsed, _duration));
  pivot->set_localPosition(_originalLocalPos + tb::Vec3(0.0f, _movePattern.Evaluate(t), 0.0f));
  // Overshoot carries into the next cycle: with a duration of 0.5, an elapsed 0.52 leaves 0.02.
  if (t >= 1.0f) {
    _remainedCount = _repeat ? 1 : 0;
    // A cycle without time carries nothing over.
    _elapsed = _duration > 0.0f ? _elapsed - _duration : 0.0f;
  }
}
