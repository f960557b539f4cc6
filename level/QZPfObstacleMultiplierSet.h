// A pair of arithmetic gates, good and bad, side by side on a runner course
// (swapped on a fair draw). The first gate the player passes is reported
// through OnMultiplierSetTriggered; the runner task applies its operator.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "level/QZPfObstacleMultiplier.h"
#include "level/RunnerGates.h"

class QZPfObstacleMultiplierSet : public tb::Component {
 public:
  QZPfObstacleMultiplier* MultiplierGood() const { return _multiplierGood.Get(); }
  QZPfObstacleMultiplier* MultiplierBad() const { return _multiplierBad.Get(); }
  bool MultiplierTriggered() const { return _multiplierTriggered; }
  const tb::Vec3& LocalPosGood() const { return _localPosGood; }
  const tb::Vec3& LocalPosBad() const { return _localPosBad; }

  // (set, gate, body), once per pair.
  tb::Callback<QZPfObstacleMultiplierSet*, QZPfObstacleMultiplier*, QZPfAvataBase*> OnMultiplierSetTriggered;

  // Nothing unless both gates are set.
  void Awake() override;
  // Marks the good gate good and the bad one bad.
  void Start() override;

  static void Describe(tb::Fields<QZPfObstacleMultiplierSet>& f) {
    f.Add("_multiplierGood", &QZPfObstacleMultiplierSet::_multiplierGood)
        .Add("_multiplierBad", &QZPfObstacleMultiplierSet::_multiplierBad)
        .Add("_placeRandomly", &QZPfObstacleMultiplierSet::_placeRandomly)
        .Add("_placeGoodOnLeft", &QZPfObstacleMultiplierSet::_placeGoodOnLeft)
        .Add("_showGood", &QZPfObstacleMultiplierSet::_showGood)
        .Add("_showBad", &QZPfObstacleMultiplierSet::_showBad);
  }

 private:
  void _OnMultiplierTriggered(QZPfObstacleMultiplier* gate, QZPfAvataBase* body);

  tb::Handle<QZPfObstacleMultiplier> _multiplierGood;
  tb::Handle<QZPfObstacleMultiplier> _multiplierBad;
  bool _placeRandomly = true;
  bool _placeGoodOnLeft = false;
  bool _showGood = true;
  bool _showBad = true;
  tb::Vec3 _localPosGood{0.0f};
  tb::Vec3 _localPosBad{0.0f};
  bool _multiplierTriggered = false;
};
