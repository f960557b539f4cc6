// What the two pooled coin bursts share: the coin images found under their
// root at creation, the amount label, the showing flag, and the steps that
// show, hide, stop and hide-later the coins. The bursts drive the images'
// tweens; a burst's end hands the effect back to its pool.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "managers/IObjectPool.h"

class QZPfUIEffectCoinCollectedBase : public tb::Component, public IObjectPool {
 public:
  void ObjectReturned() override;
  bool IsObjectUsing() override { return false; }
  void OnDestroy() override { _StopAllTween(); }

  bool IsShowing() const { return _bShowing; }
  int CoinCount() const { return static_cast<int>(_allImages.size()); }
  tb::Image* Coin(int index) const;
  tb::RichText* label() const { return _textCoin.Get(); }

  static void Describe(tb::Fields<QZPfUIEffectCoinCollectedBase>& f) {
    f.Add("_imageRoot", &QZPfUIEffectCoinCollectedBase::_imageRoot)
        .Add("_textCoin", &QZPfUIEffectCoinCollectedBase::_textCoin);
  }

 protected:
  bool _HasParts() const { return _imageRoot.Get() && _textCoin.Get(); }
  // Depth first below the root: a child's own descendants, then the child.
  void _FindAllImages();
  void _ShowAllImages(bool bShow);
  void _StopAllTween();
  void _ShowLabel(bool bShow);
  // Hides the image after `delay` scaled seconds; a gone image ends it at once.
  tb::Routine _DelayHide(tb::Handle<tb::Image> image, float delay);
  // Pops one coin from zero scale and flies it from `from` to `to` after
  // `flightDelay`, hiding it 0.1 s after it lands.
  void _LaunchCoin(tb::Image* coin, const tb::Vec3& from, const tb::Vec3& to, float popTime, float flightDelay,
                   float flightTime);
  // The label from `start`, rising 300 units and fading out over `duration`.
  void _RiseLabel(const tb::Vec3& start, float duration);

  tb::Handle<tb::RectTransform> _imageRoot;
  tb::Handle<tb::RichText> _textCoin;
  bool _bShowing = false;
  std::vector<tb::Handle<tb::Image>> _allImages;

 private:
  void _CollectBelow(tb::Transform* t);
};
