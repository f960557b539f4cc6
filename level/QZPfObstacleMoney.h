// Money along a runner course; remembers its pivot's rest scale.
#pragma once

#include "engine/core/Transform.h"
#include "level/QZPfObstacleBase.h"

class QZPfObstacleMoney : public QZPfObstacleBase {
 public:
  void _MyAwake() override {
    _obstacleType = QZObstacleType::Money;
    // Read once here, so scaling the pivot later does not change the remembered value; without a
    // pivot it stays at 1 on each axis.
    if (tb::Transform* pivot = _pivot.Get()) _originalPivotScale = pivot->localScale();
  }
  const tb::Vec3& OriginalPivotScale() const { return _originalPivotScale; }

  static void Describe(tb::Fields<QZPfObstacleMoney>& f) {
    f.Inherit<QZPfObstacleBase>().Add("_pivot", &QZPfObstacleMoney::_pivot);
  }

 private:
  tb::Handle<tb::Transform> _pivot;
  tb::Vec3 _originalPivotScale{1.0f};
};
