/*
 * Compares the object's position with the last measured one, turns the distance moved in that step
 * into a sway factor from 0 to 1, and then calls the listener, which can ask for offsets along the
 * line.
 */
#include "effects/QZVerticalLineShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

REGISTER_COMPONENT(QZVerticalLineShake);

void QZVerticalLineShake::Awake() { _previousPosition = tb::Vec2(transform()->position()); }

void QZVerticalLineShake::Update() {
  if (_updateMethod == QZUpdateMethod::Update) _Measure(tb::Time::deltaTime());
}

void QZVerticalLineShake::FixedUpdate() {
  if (_updateMethod == QZUpdateMethod::FixedUpdate) _Measure(tb::Time::fixedDeltaTime());
}

void QZVerticalLineShake::_Measure(float dt) {
  const tb::Vec2 p(transform()->position());
  // Old minus new, so the direction points back against the motion.
  const tb::Vec2 d = _previousPosition - p;
  const float moved = tb::Magnitude(d);
  // No full-sway distance: any movement is full sway.
  _currentMoveFactor = _maxDeltaDistance > 0.0f ? tb::Clamp01(moved / _maxDeltaDistance) : (moved > 0.0f ? 1.0f : 0.0f);
  _currentDirection = moved > 0.00001f ? d / moved : tb::Vec2(0.0f);
  _previousPosition = p;
  if (OnUpdateVerticalLine) OnUpdateVerticalLine(dt);
}

tb::Vec2 QZVerticalLineShake::GetShakePosition(float val) const {
  const float v = tb::Clamp01(val);
  const float low = _verticalCurveMin.Evaluate(v);
  // With the default curves and distance, 0.025 moved gives factor 0.5, and the middle of the line
  // gets 0.5 * 0.5 = 0.25.
  const float a = low + (_verticalCurveMax.Evaluate(v) - low) * tb::Clamp01(_currentMoveFactor);
  return _currentDirection * a;
}
