// A fill image that moves toward a target fill at a fixed speed, with an
// icon; a general-purpose widget.
#pragma once

#include "engine/ui/Image.h"

class QZUIProgressImage : public tb::Component {
 public:
  void Awake() override;
  void Update() override;

  void SetValue(float val, bool withEffect);
  void SetIconSprite(std::shared_ptr<tb::Sprite> sprite);
  bool IsMoving() const { return _flagUpdateValue; }
  tb::Image* fill() const { return _imageFill.Get(); }

  static void Describe(tb::Fields<QZUIProgressImage>& f) {
    f.Add("_imageFill", &QZUIProgressImage::_imageFill)
        .Add("_imageIcon", &QZUIProgressImage::_imageIcon)
        .Add("_fillingSpeed", &QZUIProgressImage::_fillingSpeed);
  }

 private:
  tb::Handle<tb::Image> _imageFill;
  tb::Handle<tb::Image> _imageIcon;
  float _fillingSpeed = 1.0f;
  bool _flagUpdateValue = false;
  float _targetValue = 1.0f;
};
