// A tapping hand that flips between its two sprites every 0.2 s and hides
// at the first press.
#pragma once

#include "engine/ui/Image.h"

class QZPfUIGuideTapFast : public tb::Component {
 public:
  static constexpr float kFlipTime = 0.2f;

  void Update() override;
  void Show(bool bShow);
  void SetEnabled(bool bEnable) { _enabled = bEnable; }
  tb::Image* hand() const { return _imgHand.Get(); }

  static void Describe(tb::Fields<QZPfUIGuideTapFast>& f);

 private:
  tb::Handle<tb::Image> _imgHand;
  std::shared_ptr<tb::Sprite> _spriteHandTouchOff;
  std::shared_ptr<tb::Sprite> _spriteHandTouchOn;
  bool _enabled = false;
  float _elapsedHandAnim = 0.0f;
  bool _handTouchOff = true;
};
