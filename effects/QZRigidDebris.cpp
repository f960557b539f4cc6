/*
 * Gathers the bodies under a root, throws them outwards, counts down to hiding them and restores
 * them. The four lists run in parallel: entry i of each belongs to the same piece, and Reset
 * depends on that. Explode arms the timer, Tick advances it, and Reset clears both flags so that
 * the next Explode is accepted.
 */
#include "effects/QZRigidDebris.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbGlobal.h"

void QZRigidDebris::Collect(tb::Transform* root) {
  _allRigids.clear();
  _originalLocalPosition.clear();
  _originalLocalRotation.clear();
  _originalLocalScale.clear();
  if (root) _CollectBelow(root);
}

void QZRigidDebris::_CollectBelow(tb::Transform* t) {
  tb::Rigidbody* body = t->GetComponent<tb::Rigidbody>();
  tb::Collider* collider = t->GetComponent<tb::Collider>();
  if (body && collider) {
    collider->isTrigger = false;
    body->isKinematic = true;
    _allRigids.emplace_back(body);
    _originalLocalPosition.push_back(t->localPosition());
    _originalLocalRotation.push_back(t->localRotation());
    _originalLocalScale.push_back(t->localScale());
  }
  for (int i = 0; i < t->childCount(); ++i) {
    tb::Transform* child = t->GetChild(i);
    if (child->object()->activeSelf()) _CollectBelow(child);
  }
}

void QZRigidDebris::Explode(const tb::Vec3& centre, float minForce, float maxForce, float disappearTime) {
  if (_exploded) return;
  RandomGenerator& random = RandomGenerator::Instance();
  for (const auto& h : _allRigids) {
    tb::Rigidbody* body = h.Get();
    if (!body) continue;
    body->isKinematic = false;
    const tb::Vec3 away = body->position() - centre;
    // The unit direction makes the push independent of distance: with both bounds at 300, a piece
    // 3 units to the right of the centre gets (300, 0, 0). Too short a vector can't be normalised
    // reliably, so it gives no push.
    const tb::Vec3 direction = tb::Magnitude(away) > 1e-5f ? tb::Normalized(away) : tb::Vec3(0.0f);
    body->AddForce(direction * random.GetRange(minForce, maxForce), tb::ForceMode::Force);
  }
  if (disappearTime > 0.0f) {
    _flagCheckDestroyDebris = true;
    _debrisDisappearTime = disappearTime;
    _elapsedAfterExploding = 0.0f;
  }
  _exploded = true;
}

bool QZRigidDebris::Tick(float dt) {
  if (!_flagCheckDestroyDebris) return false;
  _elapsedAfterExploding += dt;
  if (_elapsedAfterExploding < _debrisDisappearTime) return false;
  for (const auto& h : _allRigids)
    if (tb::Rigidbody* body = h.Get()) body->object()->SetActive(false);
  // Disarmed, so that true is returned once for each blast.
  _flagCheckDestroyDebris = false;
  return true;
}

void QZRigidDebris::Reset() {
  for (std::size_t i = 0; i < _allRigids.size(); ++i) {
    tb::Rigidbody* body = _allRigids[i].Get();
    // A destroyed piece keeps its slot in the list, so the index still fits the others.
    if (!body) continue;
    body->object()->SetActive(true);
    UmbGlobal::StopRigidbody(body);
    tb::Transform* t = body->transform();
    t->set_localPosition(_originalLocalPosition[i]);
    t->set_localRotation(_originalLocalRotation[i]);
    t->set_localScale(_originalLocalScale[i]);
    body->isKinematic = true;
  }
  _exploded = false;
  _flagCheckDestroyDebris = false;
  _elapsedAfterExploding = 0.0f;
}
