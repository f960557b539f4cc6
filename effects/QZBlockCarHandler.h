// Sits on the racing figure's car: each time the car's trigger meets the
// finish line it fires the car-shot burst at its effect point and plays the
// car-shot sound.
#pragma once

#include "engine/core/Component.h"

class QZBlockCarHandler : public tb::Component {
 public:
  // Only colliders tagged as the finish line count. Without an effect point
  // the burst shows at the car.
  void OnTriggerEnter(tb::Collider& other) override;

  static void Describe(tb::Fields<QZBlockCarHandler>& f) { f.Add("_posEffect", &QZBlockCarHandler::_posEffect); }

 private:
  tb::Handle<tb::Transform> _posEffect;
};
