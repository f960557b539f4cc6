/*
 * Launches the coin images one after another in shuffled order, optionally with a rising money
 * label, and returns the effect to its pool when the last coin's time is up. Awake records the
 * resting positions that later shows start from. The outer routine guards against overlapping
 * shows and owns the return, while the inner one runs the animation.
 */
#include "effects/QZPfUIEffectCoinCollected.h"

#include "effects/EffectSupport.h"
#include "foundation/UmbGlobal.h"
#include "foundation/UtilShuffler.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectCoinCollected);

namespace {
void ReturnToPool(QZPfUIEffectCoinCollected* e) {
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectCoinCollected(e);
}
}  // namespace

void QZPfUIEffectCoinCollected::Awake() {
  if (!_HasParts()) return;
  _origianlPositionOfTextCoin = _textCoin->transform()->position();
  _originalImageRootPosition = _imageRoot->position();
  _FindAllImages();
  _originalPosition.clear();
  // Stored in the order of _allImages, so that a coin's index also finds its resting position.
  for (const auto& h : _allImages) _originalPosition.push_back(h->transform()->position());
}

void QZPfUIEffectCoinCollected::ObjectPopuped() {
  if (tb::RectTransform* root = _imageRoot.Get()) root->set_position(_originalImageRootPosition);
  // Durations changed for one use do not carry over to the next pop.
  _durationMove = 0.5f;
  _durationText = 1.7f;
}

void QZPfUIEffectCoinCollected::ShowEffect(bool applyDestination, const tb::Vec3& posDestinationInScreen,
                                           bool bShowCoinText, float money) {
  StartRoutine(CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText, money));
}

tb::Routine QZPfUIEffectCoinCollected::CoroutineShowEffect(bool applyDestination, tb::Vec3 posDestinationInScreen,
                                                           bool bShowCoinText, float money) {
  // A second call during a show ends here, before the guard exists, so it cannot return an effect
  // still in use.
  if (_bShowing) co_return;
  _bShowing = true;
  // If the routine is cancelled during the wait below, the guard still gives the effect back.
  effects::ReturnOnCancel<QZPfUIEffectCoinCollected> guard(this, &ReturnToPool);
  co_await StartRoutine(_CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText, money));
  // The normal end returns the effect itself, so the guard must be disarmed first or it would be
  // returned twice.
  guard.Disarm();
  _bShowing = false;
  ReturnToPool(this);
}

tb::Routine QZPfUIEffectCoinCollected::_CoroutineShowEffect(bool applyDestination, tb::Vec3 posDestinationInScreen,
                                                            bool bShowCoinText, float money) {
  const int count = CoinCount();
  // With no coins the inner routine ends at once, and the outer one returns the effect straight
  // away.
  if (count == 0) co_return;
  _ShowAllImages(true);
  const std::vector<int> order = UtilShuffler::GetShuffledListInt(0, count, 5);
  if (bShowCoinText) {
    _ShowLabel(true);
    _textCoin->set_text("+ " + UmbGlobal::MoneyToString(money));
    _RiseLabel(_origianlPositionOfTextCoin, _durationText);
  } else {
    _ShowLabel(false);
  }
  float last = 0.0f;
  for (std::size_t n = 0; n < order.size(); ++n) {
    last = _MoveImageTo(order[n], applyDestination, posDestinationInScreen);
    // No gap follows the last launch: ten coins leave over about 0.18 s.
    if (n + 1 < order.size()) co_await tb::WaitSeconds(0.02);
  }
  // Launches are staggered but take equal time, so waiting for the last one covers them all.
  co_await tb::WaitSeconds(last);
}

float QZPfUIEffectCoinCollected::_MoveImageTo(int index, bool applyDestination,
                                              const tb::Vec3& posDestinationInScreen) {
  tb::Image* coin = Coin(index);
  // With the default move of 0.5 s this is 0.95 s. It is also returned for a missing coin, so the
  // final wait stays the same.
  const float needs = _durationMove + 0.3f + 0.15f;
  if (!coin) return needs;
  const tb::Vec3& from = _originalPosition[static_cast<std::size_t>(index)];
  // Without a destination the coin goes 300 units straight up from its resting place.
  const tb::Vec3 to = applyDestination ? posDestinationInScreen : from + tb::Vec3(0.0f, 300.0f, 0.0f);
  _LaunchCoin(coin, from, to, 0.3f, 0.45f, _durationMove);
  return needs;
}
