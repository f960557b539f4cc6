// A trigger zone that plays its camera presets in turn, each after the
// previous one's duration plus a time gap, when an object tagged "Player"
// first enters or touches it. It fires once per lifetime; it exists only
// where a template places it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "level/VirtualCamFreeLookHandler.h"

class QZPfVirtualCameraAngleChanger : public tb::Component {
 public:
  void OnTriggerEnter(tb::Collider& other) override;
  void OnCollisionEnter(const tb::Collision& collision) override;
  void StartAngleChange();
  bool IsTriggered() const { return _triggered; }

  static void Describe(tb::Fields<QZPfVirtualCameraAngleChanger>& f) {
    f.Add("_virtualCamHandler", &QZPfVirtualCameraAngleChanger::_virtualCamHandler)
        .Add("_timeGap", &QZPfVirtualCameraAngleChanger::_timeGap);
  }

 private:
  void _OnContact(const tb::SceneObject* other);
  tb::Routine _CoroutineStargAngleChange();

  std::vector<tb::Handle<VirtualCamFreeLookHandler>> _virtualCamHandler;
  float _timeGap = 0.0f;
  bool _triggered = false;
};
