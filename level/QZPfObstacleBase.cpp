/*
 * Trigger and collision contacts meet in _FilterContact, which checks the tag and then the time
 * since the last counted contact. What passes goes to the virtual _OnCollisionEnter, which by
 * default looks for a handler on the other object. Update runs the clock that the pause is
 * measured on.
 */
#include "level/QZPfObstacleBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/TagName.h"
#include "foundation/UtilCollisionDelegator.h"
#include "level/IObstacleCollisionImpl.h"

REGISTER_COMPONENT(QZPfObstacleBase);

namespace {

void CollectColliders(const tb::SceneObject& o, std::vector<tb::Handle<tb::Collider>>& out) {
  if (tb::Collider* c = o.GetComponent<tb::Collider>()) out.emplace_back(c);
  for (const auto& child : o.children()) CollectColliders(*child, out);
}

}  // namespace

void QZPfObstacleBase::Awake() {
  _allColliders.clear();
  // Filled before _MyAwake, so a derived kind can already use the list there.
  CollectColliders(*object(), _allColliders);
  _MyAwake();
}

void QZPfObstacleBase::Update() {
  _elapsedFromLastCollision += tb::Time::deltaTime();
  _MyUpdate();
}

void QZPfObstacleBase::OnCollisionEnter(const tb::Collision& collision) { _FilterContact(collision.collider); }

bool QZPfObstacleBase::_Counts(const tb::Collider& other) const {
  if (_acceptAllCollision) return true;
  if (_acceptTagPlayer && other.CompareTag(TagName::TagPlayer)) return true;
  return std::find(_acceptableTags.begin(), _acceptableTags.end(), other.tag()) != _acceptableTags.end();
}

void QZPfObstacleBase::_FilterContact(tb::Collider* other) {
  // With a pause of 1.5 seconds, a contact 1.0 second after the last counted one is dropped and
  // does not restart the clock.
  if (!other || !_Counts(*other) || _elapsedFromLastCollision < _pauseTimeAfterLastCollision) return;
  if (_isTriggerOnce)
    for (const auto& handle : _allColliders)
      if (tb::Collider* c = handle.Get()) c->set_enabled(false);
  // Restarted before the hand-over, so a contact arriving during it falls within a positive pause.
  _elapsedFromLastCollision = 0.0f;
  _OnCollisionEnter(other);
}

bool QZPfObstacleBase::_OnCollisionEnter(tb::Collider* other) {
  auto* handler = UtilCollisionDelegator::FindComponent<IObstacleCollisionImpl>(other->object());
  if (!handler) return false;
  handler->HandleObstacleCollision(this, other);
  return true;
}

void QZPfObstacleBase::DestroyObstacle(float delay) { tb::Destroy(object(), delay); }
