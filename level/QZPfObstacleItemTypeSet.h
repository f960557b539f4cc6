// A pair of item-type gates, good and bad, side by side on a runner course
// (swapped on a fair draw). A pair missing either gate does nothing.
#pragma once

#include "engine/core/Component.h"
#include "level/QZPfObstacleItemType.h"
#include "level/RunnerGates.h"

class QZPfObstacleItemTypeSet : public tb::Component {
 public:
  QZPfObstacleItemType* ItemTypeGood() const { return _itemTypeGood.Get(); }
  QZPfObstacleItemType* ItemTypeBad() const { return _itemTypeBad.Get(); }
  bool Triggered() const { return _triggered; }
  const tb::Vec3& LocalPosGood() const { return _localPosGood; }
  const tb::Vec3& LocalPosBad() const { return _localPosBad; }

  void Awake() override;

  static void Describe(tb::Fields<QZPfObstacleItemTypeSet>& f) {
    f.Add("_itemTypeGood", &QZPfObstacleItemTypeSet::_itemTypeGood)
        .Add("_itemTypeBad", &QZPfObstacleItemTypeSet::_itemTypeBad)
        .Add("_placeRandomly", &QZPfObstacleItemTypeSet::_placeRandomly)
        .Add("_placeGoodOnLeft", &QZPfObstacleItemTypeSet::_placeGoodOnLeft)
        .Add("_showGood", &QZPfObstacleItemTypeSet::_showGood)
        .Add("_showBad", &QZPfObstacleItemTypeSet::_showBad);
  }

 private:
  tb::Handle<QZPfObstacleItemType> _itemTypeGood;
  tb::Handle<QZPfObstacleItemType> _itemTypeBad;
  bool _placeRandomly = true;
  bool _placeGoodOnLeft = false;
  bool _showGood = true;
  bool _showBad = true;
  tb::Vec3 _localPosGood{0.0f};
  tb::Vec3 _localPosBad{0.0f};
  bool _triggered = false;
};
