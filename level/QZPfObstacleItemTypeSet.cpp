/*
 * Hooks both gates of the pair to one handler, then hands them to ArrangePair with the placement
 * and visibility flags.
 */
#include "level/QZPfObstacleItemTypeSet.h"

REGISTER_COMPONENT(QZPfObstacleItemTypeSet);

void QZPfObstacleItemTypeSet::Awake() {
  QZPfObstacleItemType* good = _itemTypeGood.Get();
  QZPfObstacleItemType* bad = _itemTypeBad.Get();
  if (!good || !bad) return;
  // Neither the gate nor the body is kept, only the fact.
  auto handler = [this](QZPfObstacleItemType*, QZPfAvataBase*) { _triggered = true; };
  good->OnItemTypeTriggered = {this, handler};
  bad->OnItemTypeTriggered = {this, handler};
  runner_gates::ArrangePair(*good, *bad, {_placeRandomly, _placeGoodOnLeft, _showGood, _showBad}, _localPosGood,
                            _localPosBad);
}
