/*
 * Passes trigger and solid contacts through one check, which closes for good after the first
 * contact delivered to a listener.
 */
#include "level/QZPfCollisionTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(QZPfCollisionTrigger);

void QZPfCollisionTrigger::Awake() {
  _collider = GetComponent<tb::Collider>();
  // Without a tag to detect, the collider keeps the setting it came with.
  if (tb::Collider* c = _collider.Get(); c && !_detectingObjectTag.empty()) c->isTrigger = true;
}

void QZPfCollisionTrigger::OnCollisionEnter(const tb::Collision& collision) { _OnContact(collision.collider); }

void QZPfCollisionTrigger::_OnContact(tb::Collider* other) {
  if (_triggered || !other || !other->CompareTag(_detectingObjectTag)) return;
  if (!OnTriggered) return;
  OnTriggered(other);
  _triggered = true;
}
