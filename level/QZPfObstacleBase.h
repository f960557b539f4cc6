// Base of everything placed along a runner course (static blocks, money,
// gates, items): filters contacts (which tags count, a pause after each
// handled contact, all its colliders off after the first when once-only)
// and hands a counted contact to its kind.
#pragma once

#include <string>
#include <vector>

#include "foundation/DescriptorElement.h"
#include "foundation/GameComponentBase.h"

namespace tb {
class Collider;
}

class QZPfObstacleBase : public GameComponentBase {
 public:
  using QZObstacleType = DescriptorElement::QZObstacleType;

  float PauseTimeAfterLastCollision() const { return _pauseTimeAfterLastCollision; }
  bool IsTriggerOnce() const { return _isTriggerOnce; }
  QZObstacleType obstacleType() const { return _obstacleType; }
  const std::vector<tb::Handle<tb::Collider>>& AllColliders() const { return _allColliders; }
  float ElapsedFromLastCollision() const { return _elapsedFromLastCollision; }

  // Collects the first collider of its object and of each descendant, depth first.
  void Awake() override;
  void Start() override { _MyStart(); }
  void Update() override;
  void OnDestroy() override { _MyOnDestroy(); }
  void OnTriggerEnter(tb::Collider& other) override { _FilterContact(&other); }
  void OnCollisionEnter(const tb::Collision& collision) override;

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  virtual void _MyOnDestroy() {}
  // A counted contact: an object that handles obstacles itself takes it (true).
  virtual bool _OnCollisionEnter(tb::Collider* other);
  // False only for a once-only obstacle that has been counted.
  virtual bool IsCollidable() const { return !(_isTriggerOnce && _collisionCount > 0); }
  virtual bool DoesObstacleSliceCharacter() const { return false; }
  virtual void DestroyObstacle(float delay);
  void AddCollisionCount(int addCount) { _collisionCount += addCount; }

  static void Describe(tb::Fields<QZPfObstacleBase>& f) {
    f.Add("_pauseTimeAfterLastCollision", &QZPfObstacleBase::_pauseTimeAfterLastCollision)
        .Add("_isTriggerOnce", &QZPfObstacleBase::_isTriggerOnce)
        .Add("_acceptAllCollision", &QZPfObstacleBase::_acceptAllCollision)
        .Add("_acceptTagPlayer", &QZPfObstacleBase::_acceptTagPlayer)
        .Add("_acceptableTags", &QZPfObstacleBase::_acceptableTags);
  }

 protected:
  QZObstacleType _obstacleType = QZObstacleType::None;

 private:
  void _FilterContact(tb::Collider* other);
  bool _Counts(const tb::Collider& other) const;

  float _pauseTimeAfterLastCollision = 1.5f;
  bool _isTriggerOnce = true;
  bool _acceptAllCollision = false;
  bool _acceptTagPlayer = true;
  std::vector<std::string> _acceptableTags;
  std::vector<tb::Handle<tb::Collider>> _allColliders;
  float _elapsedFromLastCollision = 100000000.0f;
  int _collisionCount = 0;
};
