// What the two pooled booster indicators (auto tap, double income) share: a
// pivot holding their visuals, put back where it was on every hand-out, and a
// label of the remaining whole seconds ("12s"), written again on each
// activation. Their owner places and fills them.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "managers/IObjectPool.h"

class QZPfUIEffectIndicatorBase : public tb::Component, public IObjectPool {
 public:
  float RemainedTime() const { return static_cast<float>(_remainedTime); }
  // Whole seconds (cut toward zero); the label changes only when they do; negative values show 0.
  void set_RemainedTime(float seconds);
  // The pivot's world position.
  void SetPositionInCanvas(const tb::Vec3& pos);

  void ObjectPopuped() override;
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }

  void Awake() override;
  void OnEnable() override { _WriteLabel(); }

  tb::RichText* label() const { return _textRemainedTime.Get(); }

  static void Describe(tb::Fields<QZPfUIEffectIndicatorBase>& f) {
    f.Add("_pivot", &QZPfUIEffectIndicatorBase::_pivot)
        .Add("_textRemainedTime", &QZPfUIEffectIndicatorBase::_textRemainedTime);
  }

 protected:
  // In video-capture builds the visuals stay hidden.
  void _HideForCapture();
  void _WriteLabel();

  tb::Handle<tb::RectTransform> _pivot;
  tb::Handle<tb::RichText> _textRemainedTime;
  int _remainedTime = 0;
  tb::Vec3 _pivotOriginalPos{0.0f};
};
