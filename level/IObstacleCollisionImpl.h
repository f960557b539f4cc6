// For an object that handles the runner obstacles' contacts itself: an
// obstacle touched by it hands the contact over instead of acting.
#pragma once

class QZPfObstacleBase;

namespace tb {
class Collider;
}

class IObstacleCollisionImpl {
 public:
  virtual ~IObstacleCollisionImpl() = default;
  virtual void HandleObstacleCollision(QZPfObstacleBase* obstacle, tb::Collider* other) = 0;
};
