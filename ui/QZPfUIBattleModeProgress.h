// A four-step track: a step slides the track from one green circle to the
// next over 2 s and then pulses the circle reached.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class QZPfUIBattleModeProgress : public tb::Component {
 public:
  static constexpr float kDuration = 2.0f;
  static constexpr int kCircleCount = 4;

  void Awake() override;
  void Update() override;

  // Ignored outside 0 .. 2 (a step needs a next circle).
  void StartProgressEffect(int beginIndex);
  bool IsRunning() const { return _started; }

  tb::Slider* slider() const { return _slider.Get(); }
  tb::Image* circle(int i) const {
    return i >= 0 && i < static_cast<int>(_circleGreens.size()) ? _circleGreens[i].Get() : nullptr;
  }

  static void Describe(tb::Fields<QZPfUIBattleModeProgress>& f) {
    f.Add("_slider", &QZPfUIBattleModeProgress::_slider).Add("_circleGreens", &QZPfUIBattleModeProgress::_circleGreens);
  }

 private:
  bool _Ready() const { return _slider && static_cast<int>(_circleGreens.size()) == kCircleCount; }

  tb::Handle<tb::Slider> _slider;
  std::vector<tb::Handle<tb::Image>> _circleGreens;
  bool _started = false;
  int _beginIndex = 0;
  float _sliderBegin = 0.0f;
  float _sliderEnd = 0.0f;
  float _elapsed = 0.0f;
};
