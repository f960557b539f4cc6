// The small reward-ad popup: auto-click and speed-up parts, a countdown
// slider image, and a pivot that glides toward the point it was placed at.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/QZPfUIRewardADBase.h"

class QZPfUIRewardADPopupSmall : public QZPfUIRewardADBase {
 public:
  static constexpr float kDampening = 5.0f;
  static constexpr float kSnapDistance = 0.01f;

  QZPfUIRewardADPopupSmall() { Duration = 15.0f; }
  // Sets where the pivot glides to instead of jumping there.
  void SetPositionInWorld(const tb::Vec3& point) override;

  static void Describe(tb::Fields<QZPfUIRewardADPopupSmall>& f) {
    f.Inherit<QZPfUIRewardADBase>()
        .Add("_sliderImage", &QZPfUIRewardADPopupSmall::_sliderImage)
        .Add("_objRootAutoClick", &QZPfUIRewardADPopupSmall::_objRootAutoClick)
        .Add("_objRootSpeedUp", &QZPfUIRewardADPopupSmall::_objRootSpeedUp);
  }

 protected:
  void _MyUpdate() override;
  void _OnShowing() override;
  void _UpdateProgress(float progress) override;

 private:
  tb::Handle<tb::Image> _sliderImage;
  tb::Handle<tb::SceneObject> _objRootAutoClick, _objRootSpeedUp;
  tb::Vec3 _posTarget{0.0f};
  bool _flagPosTarget = false;
};
