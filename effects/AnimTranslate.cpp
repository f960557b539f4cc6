/*
 * Turns elapsed time into progress each frame and sets the position afresh from the two recorded
 * end points, so frame steps add up no drift. Both StartTranslation overloads end in the same
 * set-up, and a new start replaces a run under way.
 */
#include "effects/AnimTranslate.h"

#include "effects/EffectSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

REGISTER_COMPONENT(AnimTranslate);

float AnimTranslate::StartTranslation(const tb::Vec3& posDestinationInWorld, bool applyAngle,
                                      const tb::Vec3& targetLocalEulerAngle) {
  const float distance = tb::Distance(transform()->position(), posDestinationInWorld);
  // At 2 units per second a distance of 6 takes 3 seconds.
  const float duration = _movePerSecond > 0.0f ? distance / _movePerSecond : 0.0f;
  return StartTranslation(posDestinationInWorld, duration, applyAngle, targetLocalEulerAngle);
}

float AnimTranslate::StartTranslation(const tb::Vec3& posDestinationInWorld, float duration, bool applyAngle,
                                      const tb::Vec3& targetLocalEulerAngle) {
  _totalTimeForMoving = duration;
  _startPos = transform()->position();
  _endPos = posDestinationInWorld;
  _timeElapsed = 0.0f;
  _applyEulerAngle = applyAngle;
  if (applyAngle) {
    _startEulerAngle = transform()->localEulerAngles();
    _endEulerAngle = targetLocalEulerAngle;
  }
  _started = true;
  return duration;
}

void AnimTranslate::Update() {
  if (!_started) return;
  _timeElapsed += tb::Time::deltaTime();
  const float t = effects::Progress(_timeElapsed, _totalTimeForMoving);
  // t is not capped and can pass 1; the clamp keeps the straight part between the two points even
  // where the speed curve overshoots.
  const float p = tb::Clamp01(_speedVariation.length() > 0 ? _speedVariation.Evaluate(t) : t);
  const tb::Vec3 bend(_positionXVariation.Evaluate(t), _positionYVariation.Evaluate(t),
                      _positionZVariation.Evaluate(t));
  tb::Transform* tr = transform();
  // The offsets are added in world space, so a curve that isn't 0 at the end leaves the object
  // that far from the destination.
  tr->set_position(_startPos + (_endPos - _startPos) * p + bend);
  if (_applyEulerAngle)
    tr->set_localEulerAngles(_startEulerAngle + (_endEulerAngle - _startEulerAngle) * tb::Clamp01(t));
  // Tested after the move, so the frame that reaches 1 still places the object; a duration of 0
  // arrives on the first update.
  if (translateOnce && t >= 1.0f) _started = false;
}
