/*
 * Hooks its trigger's contact callback at Awake and passes itself to OnFinishLine when the
 * collider carries the accepted tag.
 */
#include "level/QZPfFinishLine.h"

#include "engine/physics/Collider.h"

REGISTER_COMPONENT(QZPfFinishLine);

void QZPfFinishLine::Awake() {
  if (QZPfCollisionTrigger* trigger = _trigger.Get())
    trigger->OnTriggered = {this, [this](tb::Collider* other) { _OnTriggered(other); }};
}

void QZPfFinishLine::_OnTriggered(tb::Collider* other) {
  if (other && other->CompareTag(_acceptTag)) OnFinishLine(this);
}
