// A bar that sweeps back and forth across a bordered area a fixed number of
// passes when its object is enabled, turning 180 degrees at each end and
// reporting the scan's progress every frame. Placed on templates; runs by
// itself.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class QZPfUIEffectScanner : public tb::Component {
 public:
  enum class QZMoveMethod : int { Horizontal = 0, Vertical = 1 };

  // From the start; the bar keeps the turn it had.
  void StartScanEffect();
  bool IsScanning() const { return _started; }
  float TotalDuration() const { return _totalDuration; }
  // Stores nothing: the duration follows the pass time and count.
  void set_TotalDuration(float /*seconds*/) {}

  // Raised every frame of a scan with its progress, 0..1.
  tb::Callback<float> OnScannerProgress;

  void Awake() override;
  // Each activation measures the area, hides the bar and scans again.
  void OnEnable() override;
  void Update() override;

  static void Describe(tb::Fields<QZPfUIEffectScanner>& f) {
    f.Add("_imageScanner", &QZPfUIEffectScanner::_imageScanner)
        .Add("_imageBorder", &QZPfUIEffectScanner::_imageBorder)
        .Add("_durationOneway", &QZPfUIEffectScanner::_durationOneway)
        .Add("_totalOnewayTravelCount", &QZPfUIEffectScanner::_totalOnewayTravelCount)
        .Add("_moveMethod", &QZPfUIEffectScanner::_moveMethod);
  }

 private:
  void _MeasureArea();
  void _ShowBar(bool bShow);

  tb::Handle<tb::Image> _imageScanner;
  tb::Handle<tb::Image> _imageBorder;
  float _durationOneway = 0.75f;
  int _totalOnewayTravelCount = 3;
  QZMoveMethod _moveMethod = QZMoveMethod::Vertical;
  bool _started = false;
  float _totalDuration = 0.1f;
  float _elapsed = 0.0f;
  float _elapsedInTotal = 0.0f;
  int _repeatedCount = 0;
  bool _reverseDirection = false;
  tb::Vec3 _posStart{0.0f}, _posEnd{0.0f};
};
