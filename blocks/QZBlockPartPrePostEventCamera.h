// A post event that moves the play camera to a preset when its build step
// is shown; the restore's instant form moves it at once. Outside the play
// scene (the showroom) it does nothing.
#pragma once

#include "blocks/QZBlockPartPrePostEventBase.h"
#include "managers/VirtualCamFreeLookHandlerBase.h"

class QZBlockPartPrePostEventCamera : public QZBlockPartPrePostEventBase {
 public:
  void ExecutePostEvent(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly) override;
  VirtualCamFreeLookHandlerBase* Preset() const { return _cam.Get(); }

  static void Describe(tb::Fields<QZBlockPartPrePostEventCamera>& f) {
    f.Inherit<QZBlockPartPrePostEventBase>().Add("_cam", &QZBlockPartPrePostEventCamera::_cam);
  }

 private:
  // The preset's own duration is left alone: an instant move asks the
  // camera manager for one, so later moves to the preset still blend.
  void _ExecuteEventCamera(VirtualCamFreeLookHandlerBase* cam, bool executeInstantly);

  tb::Handle<VirtualCamFreeLookHandlerBase> _cam;
};
