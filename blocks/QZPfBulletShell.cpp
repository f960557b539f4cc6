#include "blocks/QZPfBulletShell.h"

#include "foundation/UmbGlobal.h"

REGISTER_COMPONENT(QZPfBulletShell);

void QZPfBulletShell::Awake() {
  if (!_rigid) _rigid = GetComponent<tb::Rigidbody>();
  _originalScale = transform()->localScale();
}

void QZPfBulletShell::SetAutoDestroy(float delayTime) {
  if (_coroutine) return;
  _coroutine = StartRoutine(_CoroutineDelayDestroy(delayTime));
}

tb::Routine QZPfBulletShell::_CoroutineDelayDestroy(float delay) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  // Cleared first: the owner returns the shell in the callback, and the
  // return's clean-up must not stop this routine as it runs.
  _coroutine = {};
  if (OnDestroying) OnDestroying(this);
}

void QZPfBulletShell::AddForce(const tb::Vec3& force) {
  if (tb::Rigidbody* body = _rigid.Get()) body->AddForce(force);
}

void QZPfBulletShell::Cleanup() {
  _coroutine.Stop();
  _coroutine = {};
  tb::Rigidbody* body = _rigid.Get();
  UmbGlobal::StopRigidbody(body);
  if (body) UmbGlobal::ResetLocalTransform(body->transform());
  transform()->set_localScale(_originalScale);
}
