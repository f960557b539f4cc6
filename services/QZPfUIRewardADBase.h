// Base of the timed reward-ad offer windows: a pivot shown for `Duration`
// seconds with a countdown, an accept and a close button, and exactly one
// _OnClosing(clicked) per showing (accept, close or timeout). Nothing in the
// game opens these windows; they work wherever a scene places them.
//
// A window re-enabled while shown goes on counting down (the countdown is
// never dropped with its pivot still up).
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "managers/QZRewardElement.h"
#include "services/QZRewardTrigger.h"

class QZPfUIRewardADBase : public tb::Component {
 public:
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;

  virtual QZRewardMainType RewardMainType() const { return _rewardMainType; }
  virtual void set_RewardMainType(QZRewardMainType value) { _rewardMainType = value; }
  virtual QZRewardSubType RewardSubType() const { return _rewardSubType; }
  virtual void set_RewardSubType(QZRewardSubType value) { _rewardSubType = value; }
  virtual float RewardValue() const { return _rewardValue; }
  virtual void set_RewardValue(float value) { _rewardValue = value; }
  float Duration = 0.0f;
  tb::Handle<QZRewardTrigger> RewardTrigger;
  tb::Callback<QZRewardMainType, QZRewardSubType, float> OnButtonOK;
  tb::Callback<> OnButtonCancel;

  // Nothing when the pivot already is in that state.
  void ShowADWindow(bool bShow);
  bool IsVisible() const;
  float RemainedTime() const { return _remainedTime; }
  virtual void SetPositionInWorld(const tb::Vec3& point);
  virtual void SetPositionInScreen(const tb::Vec3& point);
  virtual void SetPositionInCanvas(const tb::Vec3& point);

  // Bound to the accept and close buttons.
  void _OnButtonOK();
  void _OnButtonCancel();
  void _CleanupBase();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _MyOnDisable(); }
  void Start() override { _MyStart(); }
  void Update() override;

  static void Describe(tb::Fields<QZPfUIRewardADBase>& f) {
    f.Add("_pivot", &QZPfUIRewardADBase::_pivot)
        .Add("RewardMainType", &QZPfUIRewardADBase::_rewardMainType)
        .Add("RewardSubType", &QZPfUIRewardADBase::_rewardSubType)
        .Add("_rewardValue", &QZPfUIRewardADBase::_rewardValue)
        .Add("RewardTrigger", &QZPfUIRewardADBase::RewardTrigger);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  virtual void _MyOnEanble() {}
  virtual void _MyOnDisable() {}
  virtual void _OnClosing(bool /*bClicked*/) {}
  virtual void _OnShowing() {}
  virtual void _UpdateProgress(float /*progress*/) {}
  // The pivot's local position, z 0.
  void _PlacePivot(const tb::Vec3& point);
  // Hides both content parts, then shows the auto-click one for BoosterAutoClick.
  void _ShowContentPart(tb::SceneObject* autoClick, tb::SceneObject* other) const;

  tb::Handle<tb::Transform> _pivot;
  QZRewardMainType _rewardMainType = static_cast<QZRewardMainType>(0);
  QZRewardSubType _rewardSubType = static_cast<QZRewardSubType>(0);
  float _rewardValue = 0.0f;
  float _remainedTime = 0.0f;
  bool _started = false;
};
