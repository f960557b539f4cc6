/*
 * Sorts a body's contacts, resets it between uses and moves it by velocity. Trigger and solid
 * contacts both end in _OnContact, which consults the ignore window that Update runs down. The
 * pull toward the parent has its own clock, which runs only when _UpdateFrameForMovingAvata is
 * called.
 */
#include "level/QZPfAvataBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/Define.h"
#include "foundation/TagName.h"

REGISTER_COMPONENT(QZPfAvataBase);

IAnimationAvata* QZPfAvataBase::AnimationAvata() const {
  tb::Component* named = _animationAvata.Get();
  if (!named) return nullptr;
  if (auto* driver = dynamic_cast<IAnimationAvata*>(named)) return driver;
  // A template reference takes the object's first component: look beside it.
  for (const auto& c : named->object()->components())
    if (auto* driver = dynamic_cast<IAnimationAvata*>(c.get())) return driver;
  return nullptr;
}

void QZPfAvataBase::Awake() {
  // Without a named driver the rigid body is never looked up, so FreezeVertical and the movement
  // step do nothing.
  if (!_animationAvata) return;
  _rigid = GetComponent<tb::Rigidbody>();
  _MyAwake();
}

void QZPfAvataBase::Update() {
  if (_remainedTimeIgnoreColiisionObstacle > 0.0f)
    _remainedTimeIgnoreColiisionObstacle = std::max(0.0f, _remainedTimeIgnoreColiisionObstacle - tb::Time::deltaTime());
  _MyUpdate();
}

void QZPfAvataBase::OnDestroy() { tb::Kill(transform()); }

void QZPfAvataBase::OnCollisionEnter(const tb::Collision& collision) { _OnContact(collision.collider); }

void QZPfAvataBase::_OnContact(tb::Collider* other) {
  if (!other) return;
  if (other->CompareTag(TagName::TagObstacle)) {
    // An obstacle met during the ignore window is dropped entirely; it isn't passed to
    // OnCollidedWith either.
    if (_remainedTimeIgnoreColiisionObstacle > 0.0f) return;
    OnCollidedWithObstacle(this, other);
  } else {
    OnCollidedWith(this, other);
  }
}

// Runs on hand-out as well as on return, so contact callbacks must be attached after the body has
// left the pool.
void QZPfAvataBase::Cleanup() {
  tb::Kill(transform());
  OnCollidedWithObstacle = {};
  OnCollidedWith = {};
  _remainedTimeIgnoreColiisionObstacle = 0.0f;
  _remainedTimeNoSweepTest = Define::TimeAvataInitialNoCheckGravity;
}

void QZPfAvataBase::ShowAppearEffect() {
  transform()->set_localScale(tb::Vec3(0.0f));
  // OutBack overshoots the rest scale a little before settling on it.
  tb::DOScale(transform(), _originalLocalScale, 0.2f).SetEase(tb::Ease::OutBack);
}

void QZPfAvataBase::FreezeVertical(bool bFreeze) {
  tb::Rigidbody* rigid = _rigid.Get();
  if (!rigid) return;
  // Changes the Y position bit alone; the other constraints stay as they are.
  if (bFreeze)
    rigid->constraints |= tb::RigidbodyConstraints::FreezePositionY;
  else
    rigid->constraints &= ~tb::RigidbodyConstraints::FreezePositionY;
}

void QZPfAvataBase::_UpdateFrameForMovingAvata(float deltaTime) {
  tb::Rigidbody* rigid = _rigid.Get();
  if (!rigid) return;
  if (_remainedTimeMoveToCenter > 0.0f) {
    _remainedTimeMoveToCenter -= deltaTime;
    const tb::Transform* parent = transform()->parent();
    // The offset itself serves as the velocity: 2 units away means 2 units per second, slowing as
    // the body nears. The pull ends by time, not on arrival, and without a parent the body stands
    // still.
    rigid->velocity = parent ? parent->position() - transform()->position() : tb::Vec3(0.0f);
    if (_remainedTimeMoveToCenter <= 0.0f) {
      _remainedTimeMoveToCenter = 0.0f;
      rigid->velocity = tb::Vec3(0.0f);
    }
  } else {
    // Outside a pull each call stops the body, which also cancels speed gained from gravity or a
    // push.
    rigid->velocity = tb::Vec3(0.0f);
  }
  _remainedTimeNoSweepTest = std::max(0.0f, _remainedTimeNoSweepTest - deltaTime);
}
