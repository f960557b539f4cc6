// A fill image with an icon that pulses; a general-purpose widget.
#pragma once

#include "engine/ui/Image.h"

// Stores no fill of its own: Value reads the image, or gives 0 without one, so it cannot drift
// from what is drawn. Only the icon's resting scale is kept.
class QZProgressNextBlock : public tb::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  float Value() const { return _imageFill ? _imageFill->fillAmount() : 0.0f; }
  void set_Value(float v);
  void ShowIconEffect();
  void ShowProgress(bool bShow) { object()->SetActive(bShow); }
  tb::Vec3 GetIconPosition() const;

  static void Describe(tb::Fields<QZProgressNextBlock>& f) {
    f.Add("_imageFill", &QZProgressNextBlock::_imageFill)
        .Add("_imageIcon", &QZProgressNextBlock::_imageIcon)
        .Required();
  }

 private:
  tb::Handle<tb::Image> _imageFill;
  tb::Handle<tb::Image> _imageIcon;
  // Stays at 1 unless Awake finds both images; ShowIconEffect and OnEnable rely on it.
  tb::Vec3 _originalIconScale{1.0f};
};
