// A block standing on a runner course: its value (the damage it does)
// and its size both grow by its multiplier when it is created.
#pragma once

#include "engine/core/Transform.h"
#include "level/QZPfObstacleBase.h"

class QZPfObstacleStatic : public QZPfObstacleBase {
 public:
  enum class QZStaticType : int { Brick = 101 };

  float ObstacleValue() const { return _obstacleValue; }
  QZStaticType StaticType() const { return _staticType; }
  const tb::Vec3& OriginalPivotScale() const { return _originalPivotScale; }
  void _MyAwake() override {
    _obstacleType = QZObstacleType::Static;
    tb::Transform* pivot = _pivot.Get();
    if (pivot) _originalPivotScale = pivot->localScale();
    _obstacleValue *= _obstacleMultiplier;
    if (pivot) pivot->set_localScale(pivot->localScale() * _obstacleMultiplier);
  }

  static void Describe(tb::Fields<QZPfObstacleStatic>& f) {
    f.Inherit<QZPfObstacleBase>()
        .Add("_pivot", &QZPfObstacleStatic::_pivot)
        .Add("_obstacleValue", &QZPfObstacleStatic::_obstacleValue)
        .Add("_obstacleMultiplier", &QZPfObstacleStatic::_obstacleMultiplier)
        .Add("_staticType", &QZPfObstacleStatic::_staticType);
  }

 private:
  tb::Handle<tb::Transform> _pivot;
  float _obstacleValue = 1.0f;
  float _obstacleMultiplier = 1.0f;
  QZStaticType _staticType = QZStaticType::Brick;
  tb::Vec3 _originalPivotScale{1.0f};
};
