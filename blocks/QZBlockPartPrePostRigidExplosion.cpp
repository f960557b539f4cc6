/*
 * Tracks loose pieces in three lists: all of them, those still in place, and those released with
 * their time. Awake fills the first two, and Explode moves pieces from the second to the third. A
 * routine that runs while the component is enabled hides pieces that have been out long enough and
 * drops them from the third list only, so they still count as released. Reset makes the second
 * list a copy of the first again.
 */
#include "blocks/QZBlockPartPrePostRigidExplosion.h"

#include <algorithm>
#include <cmath>

#include "blocks/BlockTiming.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "foundation/RandomGenerator.h"

REGISTER_COMPONENT(QZBlockPartPrePostRigidExplosion);

void QZBlockPartPrePostRigidExplosion::Awake() {
  if (!_rootDebris) return;
  _FindAllRigidbody(_rootDebris.Get(), true);
}

void QZBlockPartPrePostRigidExplosion::_FindAllRigidbody(tb::Transform* parent, bool includeParent) {
  if (includeParent) {
    auto* piece = parent->GetComponent<QZBlockPartPrePostRigidExplosionDebris>();
    tb::Collider* collider = parent->GetComponent<tb::Collider>();
    // A node lacking either one is not collected, but its children are still searched.
    if (piece && collider) {
      collider->isTrigger = false;
      piece->EnableRigid(false);
      // One entry goes into each list per piece, so index i means the same piece in _allDebris and
      // the four _original lists; Reset relies on this.
      _allDebris.emplace_back(piece);
      _originalParent.emplace_back(parent->parent());
      _originalLocalPosition.push_back(parent->localPosition());
      _originalLocalRotation.push_back(parent->localRotation());
      _originalLocalScale.push_back(parent->localScale());
      _remainedRigids.emplace_back(piece);
    }
  }
  for (int i = 0; i < parent->childCount(); ++i) {
    tb::Transform* child = parent->GetChild(i);
    // An inactive child is left out together with everything below it.
    if (child && child->object()->activeSelf()) _FindAllRigidbody(child, true);
  }
}

void QZBlockPartPrePostRigidExplosion::OnEnable() { _runLoop = StartRoutine(_CoroutineRunLoopForDebris()); }

void QZBlockPartPrePostRigidExplosion::OnDisable() {
  // Stopped here because OnEnable starts a new loop; otherwise switching off and on would leave
  // two running.
  _runLoop.Stop();
  _runLoop = {};
}

void QZBlockPartPrePostRigidExplosion::OnDestroy() {
  // IsReleased goes by absence from _remainedRigids, so pieces already hidden and dropped from
  // _debrisExploded are destroyed as well.
  for (const auto& piece : _allDebris)
    if (piece && IsReleased(piece.Get())) tb::Destroy(piece->object());
}

tb::Routine QZBlockPartPrePostRigidExplosion::_CoroutineRunLoopForDebris() {
  for (;;) {
    _HideOldDebris();
    co_await tb::WaitSeconds(kCheckPeriod);
  }
}

// Pieces released at least _debrisDisappearTime ago are hidden and dropped,
// but only after a release since the last check.
void QZBlockPartPrePostRigidExplosion::_HideOldDebris() {
  if (!_flagCheckDestroyDebris) return;
  const float now = tb::Time::time();
  // Collected first, because erasing from _debrisExploded inside the loop over it would invalidate
  // the iterators.
  std::vector<tb::Handle<QZBlockPartPrePostRigidExplosionDebris>> old;
  for (const Released& r : _debrisExploded)
    if (BlockTiming::Reached(now - r.time, _debrisDisappearTime)) old.push_back(r.piece);
  for (const auto& piece : old) {
    if (piece) piece->object()->SetActive(false);
    std::erase_if(_debrisExploded, [&piece](const Released& r) { return r.piece == piece; });
  }
  _flagCheckDestroyDebris = false;
}

bool QZBlockPartPrePostRigidExplosion::IsReleased(const QZBlockPartPrePostRigidExplosionDebris* piece) const {
  return std::none_of(_remainedRigids.begin(), _remainedRigids.end(),
                      [piece](const auto& p) { return p.Get() == piece; });
}

void QZBlockPartPrePostRigidExplosion::Explode(float explodePercentage, const tb::Vec3& explosionCenter) {
  if (explodePercentage <= 0.0f) return;
  const int released = static_cast<int>(_allDebris.size() - _remainedRigids.size());
  // A share like 1 - 0.8 falls a rounding short of 0.2; the slack keeps
  // 25 x 0.2 at 5 pieces.
  const float wanted = static_cast<float>(_allDebris.size()) * explodePercentage + 1e-4f;
  // The share is of all pieces and includes those already out. With 25 pieces a share of 0.2
  // releases 5; a later 0.5 wants trunc(12.5) = 12, so 7 more go. A share no larger than what is
  // out releases nothing.
  int n = static_cast<int>(std::trunc(wanted)) - released;
  if (n <= 0) return;
  auto distance = [&explosionCenter](const auto& p) {
    // A piece that no longer exists counts as distance 0 and so sorts to the back.
    return p ? tb::Distance(p->transform()->position(), explosionCenter) : 0.0f;
  };
  std::stable_sort(_remainedRigids.begin(), _remainedRigids.end(),
                   [&](const auto& a, const auto& b) { return distance(a) > distance(b); });
  RandomGenerator& random = RandomGenerator::Instance();
  for (; n > 0 && !_remainedRigids.empty(); --n) {
    // A copy, not a reference, since the erase below removes this element.
    const tb::Handle<QZBlockPartPrePostRigidExplosionDebris> handle = _remainedRigids.front();
    _remainedRigids.erase(_remainedRigids.begin());
    QZBlockPartPrePostRigidExplosionDebris* piece = handle.Get();
    // A lost piece still uses up one of n, in step with the released count, which comes from the
    // list sizes.
    if (!piece) continue;
    // The order matters: the piece leaves its parent with its world pose kept, then becomes
    // simulated, then gets its push, because a kinematic body does not respond to forces.
    piece->transform()->SetParent(nullptr, true);
    piece->EnableRigid(true);
    piece->AddForce(tb::Normalized(piece->transform()->position() - explosionCenter) *
                    random.GetRange(_explodingForceMin, _explodingForceMax));
    _debrisExploded.push_back({handle, tb::Time::time()});
  }
  // With a time of zero or less no timed check is asked for, and the pieces stay visible until
  // CleanupExplodedDebris or Reset.
  if (_debrisDisappearTime > 0.0f) _flagCheckDestroyDebris = true;
}

void QZBlockPartPrePostRigidExplosion::Reset() {
  for (std::size_t i = 0; i < _allDebris.size(); ++i) {
    QZBlockPartPrePostRigidExplosionDebris* piece = _allDebris[i].Get();
    if (!piece) continue;
    tb::Transform* t = piece->transform();
    piece->object()->SetActive(true);
    piece->StopRigid();
    piece->EnableRigid(false);
    // The parent comes first because the recorded pose is local and would mean another place under
    // another parent.
    if (tb::Transform* parent = _originalParent[i].Get(); parent != t->parent()) t->SetParent(parent, false);
    t->set_localPosition(_originalLocalPosition[i]);
    t->set_localRotation(_originalLocalRotation[i]);
    t->set_localScale(_originalLocalScale[i]);
  }
  _debrisExploded.clear();
  _flagCheckDestroyDebris = false;
  // Lost pieces are copied too, so the two sizes match and ReleasedCount is 0 again.
  _remainedRigids = _allDebris;
}

void QZBlockPartPrePostRigidExplosion::CleanupExplodedDebris() {
  for (const Released& r : _debrisExploded)
    if (r.piece) r.piece->object()->SetActive(false);
}

void QZBlockPartPrePostRigidExplosion::ShowMaterialOriginal() {
  for (const auto& piece : _allDebris)
    if (piece) piece->ShowMaterialOriginal();
}

void QZBlockPartPrePostRigidExplosion::ShowMaterialBlack() {
  for (const auto& piece : _allDebris)
    if (piece) piece->ShowMaterialBlack();
}
