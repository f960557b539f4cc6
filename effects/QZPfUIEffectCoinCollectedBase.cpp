/*
 * Holds the steps both coin bursts build on: it gathers the images below a root into one list,
 * then shows, hides, launches and stops them through that list. Each handle is resolved again at
 * every use, so an image that is gone is skipped. A launched coin pops up, flies and finally hides
 * itself through a routine on this component.
 */
#include "effects/QZPfUIEffectCoinCollectedBase.h"

#include "engine/tween/Tweens.h"

void QZPfUIEffectCoinCollectedBase::ObjectReturned() {
  _StopAllTween();
  _ShowAllImages(false);
  _ShowLabel(false);
  // A burst that is cut short does not reach its own reset of the flag, so this one lets the next
  // burst start.
  _bShowing = false;
}

tb::Image* QZPfUIEffectCoinCollectedBase::Coin(int index) const {
  return index >= 0 && index < CoinCount() ? _allImages[static_cast<std::size_t>(index)].Get() : nullptr;
}

void QZPfUIEffectCoinCollectedBase::_FindAllImages() {
  _allImages.clear();
  if (tb::RectTransform* root = _imageRoot.Get()) _CollectBelow(root);
}

// The visiting order fixes the index that Coin() takes: a root with A (holding A1 and A2) and B
// gives A1, A2, A, B.
void QZPfUIEffectCoinCollectedBase::_CollectBelow(tb::Transform* t) {
  for (int i = 0; i < t->childCount(); ++i) {
    tb::Transform* child = t->GetChild(i);
    _CollectBelow(child);
    if (tb::Image* image = child->GetComponent<tb::Image>()) _allImages.emplace_back(image);
  }
}

void QZPfUIEffectCoinCollectedBase::_ShowAllImages(bool bShow) {
  for (const auto& h : _allImages)
    if (tb::Image* image = h.Get()) image->object()->SetActive(bShow);
}

void QZPfUIEffectCoinCollectedBase::_StopAllTween() {
  for (const auto& h : _allImages)
    if (tb::Image* image = h.Get()) tb::Kill(image->transform());
}

void QZPfUIEffectCoinCollectedBase::_ShowLabel(bool bShow) {
  if (tb::RichText* t = _textCoin.Get()) t->object()->SetActive(bShow);
}

tb::Routine QZPfUIEffectCoinCollectedBase::_DelayHide(tb::Handle<tb::Image> image, float delay) {
  if (!image) co_return;
  co_await tb::WaitSeconds(delay);
  if (tb::Image* i = image.Get()) i->object()->SetActive(false);
}

void QZPfUIEffectCoinCollectedBase::_LaunchCoin(tb::Image* coin, const tb::Vec3& from, const tb::Vec3& to,
                                                float popTime, float flightDelay, float flightTime) {
  coin->object()->SetActive(true);
  tb::Transform* t = coin->transform();
  // Both tweens start together, so flightDelay counts from the launch and not from the end of the
  // pop. With 0.2, 0.35 and 0.5 the coin rests for 0.15 s and lands at 0.85 s.
  tb::DOScale(t, 1.0f, popTime).From(0.0f);
  tb::DOMove(t, to, flightTime)
      .From(from)
      .SetDelay(flightDelay)
      .OnComplete(this, [this, image = tb::Handle<tb::Image>(coin)] {
        if (object()->activeInHierarchy()) StartRoutine(_DelayHide(image, 0.1f));
      });
}

void QZPfUIEffectCoinCollectedBase::_RiseLabel(const tb::Vec3& start, float duration) {
  tb::RichText* label = _textCoin.Get();
  if (!label) return;
  tb::DOMove(label->transform(), start + tb::Vec3(0.0f, 300.0f, 0.0f), duration).From(start);
  tb::DOFade(label, 0.0f, duration).From(1.0f);
}
