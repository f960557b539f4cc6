/*
 * Listens to both gates and passes on the first report alone. Awake connects and arranges the
 * gates, and Start then gives each its look through set_IsGood.
 */
#include "level/QZPfObstacleMultiplierSet.h"

REGISTER_COMPONENT(QZPfObstacleMultiplierSet);

void QZPfObstacleMultiplierSet::Awake() {
  QZPfObstacleMultiplier* good = _multiplierGood.Get();
  QZPfObstacleMultiplier* bad = _multiplierBad.Get();
  if (!good || !bad) return;
  auto handler = [this](QZPfObstacleMultiplier* gate, QZPfAvataBase* body) { _OnMultiplierTriggered(gate, body); };
  good->OnMultiplierTriggered = {this, handler};
  bad->OnMultiplierTriggered = {this, handler};
  runner_gates::ArrangePair(*good, *bad, {_placeRandomly, _placeGoodOnLeft, _showGood, _showBad}, _localPosGood,
                            _localPosBad);
}

void QZPfObstacleMultiplierSet::Start() {
  QZPfObstacleMultiplier* good = _multiplierGood.Get();
  QZPfObstacleMultiplier* bad = _multiplierBad.Get();
  if (!good || !bad) return;
  good->set_IsGood(true);
  bad->set_IsGood(false);
}

void QZPfObstacleMultiplierSet::_OnMultiplierTriggered(QZPfObstacleMultiplier* gate, QZPfAvataBase* body) {
  if (_multiplierTriggered) return;
  // Set before the listener is called, so a second report arriving during that call is dropped
  // too. Nothing here clears it, so a pair reports once.
  _multiplierTriggered = true;
  OnMultiplierSetTriggered(this, gate, body);
}
