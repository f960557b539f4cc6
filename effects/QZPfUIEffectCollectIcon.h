// A pooled icon (a gem) that pops up at one point of the screen and flies to
// another (usually the gem counter), calls its caller back on arrival and
// returns itself to its pool 0.1 s later. Popped by the build task and the
// success screen; drives its icon's tweens.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "managers/IObjectPool.h"
#include "managers/IUIEffectCollectIcon.h"

class QZPfUIEffectCollectIcon : public tb::Component, public IObjectPool, public IUIEffectCollectIcon {
 public:
  // Runs the show on the effect itself (fire and forget).
  void ShowEffect(const tb::Vec3& posDestinationInScreen, float duration, tb::Callback<> onComplete) override;
  // The whole show, for a caller to run on its own object and wait for: pop
  // over 0.3 x duration, flight over 0.7 x duration, the callback, the
  // return 0.1 s later. Stopped early (its host hidden), it returns the icon
  // at once, without the callback.
  tb::Routine CoroutineShowEffect(tb::Vec3 posDestinationInScreen, float duration, tb::Callback<> onComplete);

  // Where the icon starts, in screen pixels (the world units of its overlay canvas).
  void SetPositionInWorld(const tb::Vec3& posInWorld) override;
  void SetPositionInCanvas(const tb::Vec3& pos) { _posBase = pos; }
  const tb::Vec3& posBase() const { return _posBase; }
  // Keeps the icon's anchors.
  void SetIconSize(float width, float height);

  void ObjectPopuped() override;
  void ObjectReturned() override;
  bool IsObjectUsing() override { return false; }

  void Awake() override;
  void OnDestroy() override;

  tb::Image* icon() const { return _imageIcon.Get(); }
  const tb::Vec2& originalSize() const { return _originalSize; }

  static void Describe(tb::Fields<QZPfUIEffectCollectIcon>& f) {
    f.Add("_imageIcon", &QZPfUIEffectCollectIcon::_imageIcon);
  }

 private:
  tb::Routine _CoroutineMoveImageTo(tb::Vec3 posDestinationInScreen, float duration, tb::Callback<> onComplete);

  tb::Handle<tb::Image> _imageIcon;
  tb::Vec3 _originalPosition{0.0f};
  tb::Vec3 _originalLocalScale{1.0f};
  tb::Vec2 _originalSize{72.0f, 72.0f};
  tb::Vec3 _posBase{0.0f};
};
