// A pooled shell casing, ejected by the gun post event: it flies off under
// physics and, after the delay the gun sets, asks to be taken back through
// OnDestroying. Returning it earlier cancels the pending end.
#pragma once

#include "engine/core/Callback.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameComponentBase.h"
#include "managers/IObjectPool.h"

class QZPfBulletShell : public GameComponentBase, public IObjectPool {
 public:
  // Raised when the shell's time is up; its owner returns it.
  tb::Callback<QZPfBulletShell*> OnDestroying;

  // Starts the delayed end unless one is pending.
  void SetAutoDestroy(float delayTime);
  bool IsAutoDestroyPending() const { return static_cast<bool>(_coroutine); }
  // The force, in the default force mode; nothing without a body.
  void AddForce(const tb::Vec3& force);
  // Cancels a pending end, stops the body and resets its pose and scale.
  void Cleanup();
  tb::Rigidbody* Body() const { return _rigid.Get(); }

  void ObjectPopuped() override {}
  void ObjectReturned() override { Cleanup(); }
  bool IsObjectUsing() override { return false; }

  void Awake() override;

  static void Describe(tb::Fields<QZPfBulletShell>& f) { f.Add("_rigid", &QZPfBulletShell::_rigid); }

 private:
  tb::Routine _CoroutineDelayDestroy(float delay);

  tb::Handle<tb::Rigidbody> _rigid;
  tb::RoutineHandle _coroutine;
  tb::Vec3 _originalScale{1.0f};
};
