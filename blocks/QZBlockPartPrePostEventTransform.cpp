/*
 * Turns and slides one object, its own when none is set, either at once or by tween. The first run
 * records the rest pose and later runs work from that record, so repeated offsets do not add up.
 */
#include "blocks/QZBlockPartPrePostEventTransform.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventTransform);

void QZBlockPartPrePostEventTransform::_MyAwake() {
  if (!_transform) _transform = transform();
}

void QZBlockPartPrePostEventTransform::_MyOnDestroy() { tb::Kill(_transform.Get()); }

void QZBlockPartPrePostEventTransform::ExecutePostEvent(QZPfBlockBuilderBase* /*blockBuilder*/, bool executeInstantly) {
  tb::Transform* t = _transform.Get();
  if (!t) return;
  if (!_restTaken) {
    // A move an earlier event of the same object has just begun counts as
    // done: this one goes on from where that one is headed.
    tb::Kill(t, true);
    _restLocalEulerAngles = t->localEulerAngles();
    _restLocalPosition = t->localPosition();
    _restTaken = true;
  }
  // Ends what an earlier run left moving. It has to come before both calls below, as a Kill
  // between them would stop the rotation just begun.
  tb::Kill(t);
  if (_rotationEnable) _ExecuteEventRotation(executeInstantly);
  if (_moveEnable) _ExecuteEventMove(executeInstantly);
}

void QZBlockPartPrePostEventTransform::_ExecuteEventRotation(bool executeInstantly) {
  tb::Transform* t = _transform.Get();
  // With a rest y of 30 and an offset of 90 each run ends at 120; without the offset flag it ends
  // at 90.
  const tb::Vec3 target = _rotationUseOffset ? _restLocalEulerAngles + _rotationOffset : _rotationOffset;
  if (executeInstantly || _rotationDuration <= 0.0f)
    t->set_localEulerAngles(target);
  else
    tb::DOLocalRotate(t, target, _rotationDuration);
}

void QZBlockPartPrePostEventTransform::_ExecuteEventMove(bool executeInstantly) {
  tb::Transform* t = _transform.Get();
  const tb::Vec3 target = _moveUseOffset ? _restLocalPosition + _moveToOffset : _moveToOffset;
  if (executeInstantly || _moveDuration <= 0.0f)
    t->set_localPosition(target);
  else
    tb::DOLocalMove(t, target, _moveDuration);
}
