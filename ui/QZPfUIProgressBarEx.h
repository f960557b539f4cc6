// A bar drawn with the fill amount of one image, set at once or eased toward
// its value each frame (the remaining distance shrinks by e^(-12 dt)), with
// an optional text: the showroom's gallery-income bar and the middle bonus.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "level/QZPfUIProgressBarExBase.h"

class QZPfUIProgressBarEx : public QZPfUIProgressBarExBase {
 public:
  void Awake() override { set_ShowCustomText(_showCustomText); }
  void Update() override;

  void SetValue(float val, bool progressively) override;
  float GetValue() const { return _value; }
  void SetCustomText(const std::string& str) override;
  bool ShowCustomText() const { return _showCustomText; }
  void set_ShowCustomText(bool show);
  void ShowProgressBar(bool bShow) { ShowObject(bShow, false); }
  void SetPositionInWorld(const tb::Vec3& posInWorld);
  bool IsEasing() const { return _flag; }
  tb::Image* fillImage() const { return _imageFill.Get(); }

  static void Describe(tb::Fields<QZPfUIProgressBarEx>& f) {
    f.Add("_pivot", &QZPfUIProgressBarEx::_pivot)
        .Add("_imageFill", &QZPfUIProgressBarEx::_imageFill)
        .Add("_textCustom", &QZPfUIProgressBarEx::_textCustom)
        .Add("_showCustomText", &QZPfUIProgressBarEx::_showCustomText);
  }

 private:
  tb::Handle<tb::RectTransform> _pivot;
  tb::Handle<tb::Image> _imageFill;
  tb::Handle<tb::RichText> _textCustom;
  bool _showCustomText = false;
  bool _flag = false;
};
