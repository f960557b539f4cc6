// The pieces of a breakable hierarchy of rigid bodies, shared by the rigid
// explosion and the exploding building: collected once (held kinematic),
// pushed away from a centre once, hidden after a set time, and put back as
// they were collected.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

class QZRigidDebris {
 public:
  // Depth first from `root` (included): a transform carrying both a body and
  // a collider becomes a piece (its collider solid, its body kinematic, its
  // local pose recorded); only children whose own active flag is set are
  // searched.
  void Collect(tb::Transform* root);
  // Releases every piece and pushes it away from `centre` with a random
  // force in [minForce, maxForce]; a piece at the centre is not pushed. The
  // pieces hide `disappearTime` seconds later (never for 0 or less). Ignored
  // once exploded, until a Reset.
  void Explode(const tb::Vec3& centre, float minForce, float maxForce, float disappearTime);
  // Advances the hide timer; true in the step that hides the pieces.
  bool Tick(float dt);
  // Shown, stopped and back in its recorded pose, held kinematic again until
  // the next blast.
  void Reset();
  bool exploded() const { return _exploded; }

  int count() const { return static_cast<int>(_allRigids.size()); }
  tb::Rigidbody* piece(int index) const { return _allRigids[static_cast<std::size_t>(index)].Get(); }

 private:
  void _CollectBelow(tb::Transform* t);

  std::vector<tb::Handle<tb::Rigidbody>> _allRigids;
  std::vector<tb::Vec3> _originalLocalPosition;
  std::vector<tb::Quat> _originalLocalRotation;
  std::vector<tb::Vec3> _originalLocalScale;
  bool _exploded = false;
  bool _flagCheckDestroyDebris = false;
  float _debrisDisappearTime = 0.0f;
  float _elapsedAfterExploding = 0.0f;
};
