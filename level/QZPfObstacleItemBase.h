// A course item of some obstacle kind with one collider the owner switches.
#pragma once

#include "engine/physics/Collider.h"
#include "level/QZPfObstacleBase.h"

// An obstacle with one assigned collider that can be switched from outside; _itemType is a setting
// separate from the base's _obstacleType.
class QZPfObstacleItemBase : public QZPfObstacleBase {
 public:
  QZObstacleType ItemType() const { return _itemType; }
  // Switches the assigned collider alone; any others the base collected keep their state.
  void EnableCollision(bool bEnable) {
    if (tb::Collider* c = _collider.Get()) c->set_enabled(bEnable);
  }
  void _MyAwake() override {}

  static void Describe(tb::Fields<QZPfObstacleItemBase>& f) {
    f.Inherit<QZPfObstacleBase>()
        .Add("_collider", &QZPfObstacleItemBase::_collider)
        .Add("_itemType", &QZPfObstacleItemBase::_itemType);
  }

 private:
  tb::Handle<tb::Collider> _collider;
  QZObstacleType _itemType = QZObstacleType::None;
};
