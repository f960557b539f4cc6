// A plain bar that shows its value by the width or the fill amount of a
// foreground image (and of an optional second one).
#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class PfUISlider : public tb::Component {
 public:
  // Scale mode changes the image's sizeDelta, not its transform's scale; fill mode leaves the size
  // alone and sets the fill amount.
  enum class ForegroundShowingType : std::int32_t { ShowByImageScale = 0, ShowByImageFill = 1 };

  void Awake() override;
  void Start() override;

  float value() const { return _value; }
  void set_value(float v);
  tb::Image* ForegroundImage() const { return _imgForeground.Get(); }
  tb::Image* BackgroundImage() const { return _imgBackground.Get(); }
  tb::Image* ExtraForeground() const { return _imgExtraForeground.Get(); }

  static void Describe(tb::Fields<PfUISlider>& f) {
    f.Add("_showingType", &PfUISlider::_showingType)
        .Add("_imgBackground", &PfUISlider::_imgBackground)
        .Required()
        .Add("_imgForeground", &PfUISlider::_imgForeground)
        .Required()
        .Add("_imgExtraForeground", &PfUISlider::_imgExtraForeground)
        .Add("_value", &PfUISlider::_value);
  }

 private:
  void _Draw();

  ForegroundShowingType _showingType = ForegroundShowingType::ShowByImageScale;
  tb::Handle<tb::Image> _imgBackground;
  tb::Handle<tb::Image> _imgForeground;
  tb::Handle<tb::Image> _imgExtraForeground;
  // Share of the bar shown; set_value clamps it, so -0.5 is stored as 0 and 1.5 as 1.
  float _value = 0.5f;
  // Full size of the bar, read in Awake and not refreshed by later draws.
  tb::Vec2 _size{0.0f};
  // True once Awake has found both required images and the bar's own rect, with a positive width
  // in scale mode.
  bool _ready = false;
};
