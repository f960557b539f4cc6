// A post event that turns and / or slides an object of the figure into
// place when its build step is shown: to a set local pose, or by an offset
// from the pose the object had when the event first ran, so a repeat (a
// restore after a reveal) ends where the first run did. The restore's
// instant form sets the pose at once.
#pragma once

#include "blocks/QZBlockPartPrePostEventBase.h"
#include "engine/core/Transform.h"

class QZBlockPartPrePostEventTransform : public QZBlockPartPrePostEventBase {
 public:
  void _MyAwake() override;
  void _MyOnDestroy() override;
  void ExecutePostEvent(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly) override;

  static void Describe(tb::Fields<QZBlockPartPrePostEventTransform>& f) {
    using T = QZBlockPartPrePostEventTransform;
    f.Inherit<QZBlockPartPrePostEventBase>()
        .Add("_transform", &T::_transform)
        .Add("_rotationEnable", &T::_rotationEnable)
        .Add("_rotationDuration", &T::_rotationDuration)
        .Add("_rotationUseOffset", &T::_rotationUseOffset)
        .Add("_rotationOffset", &T::_rotationOffset)
        .Add("_moveEnable", &T::_moveEnable)
        .Add("_moveDuration", &T::_moveDuration)
        .Add("_moveUseOffset", &T::_moveUseOffset)
        .Add("_moveToOffset", &T::_moveToOffset);
  }

 private:
  void _ExecuteEventRotation(bool executeInstantly);
  void _ExecuteEventMove(bool executeInstantly);

  tb::Handle<tb::Transform> _transform;
  bool _rotationEnable = false;
  float _rotationDuration = 0.0f;
  bool _rotationUseOffset = true;
  tb::Vec3 _rotationOffset{0.0f};
  bool _moveEnable = false;
  float _moveDuration = 0.0f;
  bool _moveUseOffset = true;
  tb::Vec3 _moveToOffset{0.0f};
  // The pose the offsets start from, taken at the first run.
  bool _restTaken = false;
  tb::Vec3 _restLocalEulerAngles{0.0f};
  tb::Vec3 _restLocalPosition{0.0f};
};
