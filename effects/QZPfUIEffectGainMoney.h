// A pooled floating "+ amount" text that rises from the screen point of a
// world position (the figure's lever, on every money tick of the build task)
// and returns itself to its pool 1.1 s (scaled) later.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "managers/IObjectPool.h"
#include "managers/IUIEffectGainMoney.h"

class QZPfUIEffectGainMoney : public tb::Component, public IObjectPool, public IUIEffectGainMoney {
 public:
  float GainMoney() const { return _gainMoney; }
  // Also rewrites the label: "+ " and the amount as a money rate.
  void set_GainMoney(float gainMoney);

  // A new start replaces a running one.
  void StartEffect(float gainMoney, const tb::Vec3& posBeginInWorld) override;
  // Kills the label's placement and colour tweens.
  void StopEffect();

  void ObjectPopuped() override;
  void ObjectReturned() override;
  bool IsObjectUsing() override { return false; }

  // The rise is 7.5 % of the screen height in pixels at creation.
  void Awake() override;
  void OnDestroy() override { StopEffect(); }

  tb::RichText* label() const { return _text.Get(); }
  const tb::Vec3& TextMoveOffset() const { return _TextMoveOffset; }

  static void Describe(tb::Fields<QZPfUIEffectGainMoney>& f) {
    f.Add("_text", &QZPfUIEffectGainMoney::_text)
        .Add("_imageIcon", &QZPfUIEffectGainMoney::_imageIcon)
        .Add("_TextShowingTime", &QZPfUIEffectGainMoney::_TextShowingTime);
  }

 private:
  tb::Routine _CoroutineStartEffect(tb::Vec3 posBeginInScreen);
  void _HideLabel();

  tb::Handle<tb::RichText> _text;
  tb::Handle<tb::Image> _imageIcon;
  float _gainMoney = 1.0f;
  float _TextShowingTime = 1.0f;
  tb::Vec3 _TextMoveOffset{0.0f};
  tb::Color _textOriginalColor = tb::Color::white;
  tb::RoutineHandle _show;
};
