// The pooled claim window (kind 2001) that the showroom opens for the gallery
// income and the build task for offline earnings: the amount, a time slider
// easing toward its target with a moving indicator, "Max {0} min", and Claim
// and Exit buttons that raise the opener's action and return the window.
#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "level/QZPfUIShowOfflineEarningBase.h"

class QZPfUIShowOfflineEarning : public QZPfUIShowOfflineEarningBase {
 public:
  void set_Money(float value) override;
  // A maximum of 0 or less becomes 0.01 s.
  void SetProgressTargetTime(float targetTime, float maxTime) override;
  void ShowUI(bool bShow, bool withEffect) override;
  bool GetClaimScreenPosition(tb::Vec3& position) const override;
  void Cleanup();

  void ObjectPopuped() override { Cleanup(); }
  bool IsObjectUsing() override { return false; }

  void Awake() override;
  void Start() override { _UpdateUIMaxTime(); }
  void Update() override;
  void OnDestroy() override;

  float TargetTime() const { return _targetTimeValue; }
  float ShownTime() const { return _currentRenderingTimeValue; }
  float MaxTime() const { return _maxTimeValue; }
  bool IsSliderMoving() const { return _flagMoveSlider; }
  // Wired: every part the window needs was there at creation.
  bool IsWired() const { return _wired; }

  static void Describe(tb::Fields<QZPfUIShowOfflineEarning>& f);

 private:
  void _UpdateUIMaxTime();
  void _UpdateForSlider(float dt);
  void _UpdateIndicator(float factor, float time);

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::RichText> _textMoney;
  tb::Handle<tb::RichText> _textMaxTime;
  tb::Handle<tb::Transform> _indicatorRangeFrom;
  tb::Handle<tb::Transform> _indicatorRangeTo;
  tb::Handle<tb::Transform> _indicator;
  tb::Handle<tb::RichText> _indicatorCurrentTime;
  tb::Handle<tb::Image> _imageSlider;
  tb::Handle<tb::Button> _btnClaim;
  tb::Handle<tb::Button> _btnExit;

  tb::Vec3 _pivotOriginalScale{1.0f};
  tb::Vec3 _indicatorOriginalPosition{0.0f};
  bool _flagMoveSlider = false;
  float _targetTimeValue = 0.0f;
  float _currentRenderingTimeValue = 0.0f;
  float _maxTimeValue = 600.0f;
  bool _wired = false;
};
