// A pooled auto-tap indicator: a flip-book hand and a label of the remaining
// whole seconds. Its owner shows, starts, stops and places it. Nothing pops
// it yet.
#pragma once

#include "effects/QZPfUIEffectIndicatorBase.h"
#include "effects/QZUISpriteAnimation.h"

class QZPfUIEffectAutoClick : public QZPfUIEffectIndicatorBase {
 public:
  // Starts the hand unless it runs.
  void StartEffect();
  bool IsEffectPlaying() const;
  void StopEffect();
  // Shows or hides the pivot when it differs.
  void ShowEffect(bool bShow);
  bool IsVisible() const;

  static void Describe(tb::Fields<QZPfUIEffectAutoClick>& f) {
    f.Inherit<QZPfUIEffectIndicatorBase>().Add("_spriteAnimation", &QZPfUIEffectAutoClick::_spriteAnimation);
  }

 private:
  tb::Handle<QZUISpriteAnimation> _spriteAnimation;
};
