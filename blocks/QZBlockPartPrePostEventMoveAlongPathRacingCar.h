// The racing figure's car on its track: the path mover, plus a burst and
// the car sound when it starts and each time it begins a new lap.
#pragma once

#include "blocks/QZBlockPartPrePostEventMoveAlongPath.h"

class QZBlockPartPrePostEventMoveAlongPathRacingCar : public QZBlockPartPrePostEventMoveAlongPath {
 public:
  static void Describe(tb::Fields<QZBlockPartPrePostEventMoveAlongPathRacingCar>& f) {
    f.Inherit<QZBlockPartPrePostEventMoveAlongPath>().Add("_posEffect",
                                                          &QZBlockPartPrePostEventMoveAlongPathRacingCar::_posEffect);
  }

 protected:
  void _OnPathMoveBegin() override;
  // A lap ends where the time along the path falls (from near 1 to near 0).
  void _OnPathMoving(float timeAtPath) override;

 private:
  void _FireEffect();

  tb::Handle<tb::Transform> _posEffect;
  float _previousTime = 0.0f;
};
