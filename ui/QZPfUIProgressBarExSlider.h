// The eased bar of QZPfUIProgressBarEx drawn on the value of a UI slider.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

// Shares SetValue and the text calls with the fill-image bar but derives straight from
// tb::Component, so it cannot stand in where a QZPfUIProgressBarExBase is expected. SetValue
// stores the target, Update carries the slider to it, and Awake applies the stored text
// visibility.
class QZPfUIProgressBarExSlider : public tb::Component {
 public:
  void Awake() override { set_ShowCustomText(_showCustomText); }
  void Update() override;

  void SetValue(float val, bool progressively);
  float GetValue() const { return _value; }
  void SetCustomText(const std::string& str);
  bool ShowCustomText() const { return _showCustomText; }
  void set_ShowCustomText(bool show);
  void ShowProgressBar(bool bShow);
  tb::Slider* slider() const { return _slider.Get(); }

  static void Describe(tb::Fields<QZPfUIProgressBarExSlider>& f) {
    f.Add("_pivot", &QZPfUIProgressBarExSlider::_pivot)
        .Add("_slider", &QZPfUIProgressBarExSlider::_slider)
        .Add("_textCustom", &QZPfUIProgressBarExSlider::_textCustom)
        .Add("_showCustomText", &QZPfUIProgressBarExSlider::_showCustomText);
  }

 private:
  tb::Handle<tb::RectTransform> _pivot;
  tb::Handle<tb::Slider> _slider;
  tb::Handle<tb::RichText> _textCustom;
  bool _showCustomText = false;
  float _value = 0.0f;
  // True from a progressive SetValue until Update has brought the slider within 0.01 of _value.
  bool _flag = false;
};
