// A pooled runner body: the runner carries it, its animation driver plays
// idle, shoot and dying, and its contacts go to whoever attached the two
// contact callbacks (obstacles, tagged "TagObstacle", apart from the rest).
// Every hand-out and return clears those callbacks.
#pragma once

#include "engine/core/Callback.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Define.h"
#include "foundation/DescriptorElement.h"
#include "foundation/GameComponentBase.h"
#include "managers/IAnimationAvata.h"
#include "managers/IObjectPool.h"

namespace tb {
class Collider;
}

class QZPfAvataBase : public GameComponentBase, public IObjectPool {
 public:
  using QZAvataType = DescriptorElement::QZAvataType;
  using ContactFn = tb::Callback<QZPfAvataBase*, tb::Collider*>;

  // The driver: the component the template names, or another on its object
  // that drives animations; null when there is none.
  IAnimationAvata* AnimationAvata() const;
  QZAvataType AvataType() const { return _avataType; }

  ContactFn OnCollidedWithObstacle;
  ContactFn OnCollidedWith;

  void Awake() override;
  void Start() override { _MyStart(); }
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(tb::Collider& other) override { _OnContact(&other); }
  void OnCollisionEnter(const tb::Collision& collision) override;

  void ObjectPopuped() override { _InitializeObjectPool(); }
  void ObjectReturned() override { Cleanup(); }
  bool IsObjectUsing() override { return false; }
  virtual void _InitializeObjectPool() { Cleanup(); }
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  // Kills the pose tweens, drops both callbacks and ends the ignore window.
  virtual void Cleanup();

  void TriggerMoveToCenter(float duration) { _remainedTimeMoveToCenter = duration; }
  void IgnoreCollisionObstacleFor(float duration) { _remainedTimeIgnoreColiisionObstacle = duration; }
  float RemainedTimeIgnoreCollisionObstacle() const { return _remainedTimeIgnoreColiisionObstacle; }
  // Grows from nothing to its rest scale in 0.2 s.
  void ShowAppearEffect();
  void FreezeVertical(bool bFreeze);
  // Pulls the body toward its parent's centre by velocity while the pull lasts.
  void _UpdateFrameForMovingAvata(float deltaTime);
  tb::Rigidbody* Rigid() const { return _rigid.Get(); }

  static void Describe(tb::Fields<QZPfAvataBase>& f) {
    f.Add("_animationAvata", &QZPfAvataBase::_animationAvata).Required().Add("_avataType", &QZPfAvataBase::_avataType);
  }

 private:
  void _OnContact(tb::Collider* other);

  tb::Handle<tb::Component> _animationAvata;
  QZAvataType _avataType = QZAvataType::None;
  tb::Handle<tb::Rigidbody> _rigid;
  tb::Vec3 _originalLocalScale{1.0f};
  float _remainedTimeMoveToCenter = 0.0f;
  float _remainedTimeIgnoreColiisionObstacle = 0.0f;
  float _remainedTimeNoSweepTest = Define::TimeAvataInitialNoCheckGravity;  // restarted by Cleanup; nothing reads it
};
