/*
 * Runs a burst of coins between two points kept in canvas units, which are turned into screen
 * positions only when the label and the coins are launched. Each hand-out resets both points, so a
 * caller sets its own after that and before running CoroutineShowEffect. The outer routine refuses
 * overlapping bursts and returns the effect to its pool, while the inner one sets the coins up and
 * times their launches.
 */
#include "effects/QZPfUIEffectCoinCollectedSmall.h"

#include <algorithm>
#include <string>

#include "effects/EffectSupport.h"
#include "foundation/Define.h"
#include "foundation/MyHelper.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UtilShuffler.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectCoinCollectedSmall);

namespace {
void ReturnToPool(QZPfUIEffectCoinCollectedSmall* e) {
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectCoinCollected2(e);
}
}  // namespace

// The defaults are the canvas centre and a point 15 % of the canvas height above it: on a canvas
// 1000 units high, y is 500 and 650.
void QZPfUIEffectCoinCollectedSmall::_ResetPoints() {
  _effectBasePositionInCanvas = tb::Vec3(0.5f * Define::CanvasWidth, 0.5f * Define::CanvasHeight, 0.0f);
  _effectDestinationPositionInCanvas = _effectBasePositionInCanvas + tb::Vec3(0.0f, 0.15f * Define::CanvasHeight, 0.0f);
}

void QZPfUIEffectCoinCollectedSmall::Awake() {
  if (!_HasParts()) return;
  _ResetPoints();
  _FindAllImages();
}

void QZPfUIEffectCoinCollectedSmall::ObjectPopuped() {
  _ResetPoints();
  _ShowAllImages(false);
  _ShowLabel(false);
}

void QZPfUIEffectCoinCollectedSmall::SetEffectPositionInWorld(const tb::Vec3& pos) {
  _effectBasePositionInCanvas = MyHelper::WorldToCanvasPoint(pos, transform());
}
void QZPfUIEffectCoinCollectedSmall::SetEffectPositionInScreen(const tb::Vec3& pos) {
  _effectBasePositionInCanvas = MyHelper::ScreenToCanvasPoint(pos, transform());
}
void QZPfUIEffectCoinCollectedSmall::SetEffectDestinationInWorld(const tb::Vec3& pos) {
  _effectDestinationPositionInCanvas = MyHelper::WorldToCanvasPoint(pos, transform());
}
void QZPfUIEffectCoinCollectedSmall::SetEffectDestinationInScreen(const tb::Vec3& pos) {
  _effectDestinationPositionInCanvas = MyHelper::ScreenToCanvasPoint(pos, transform());
}

tb::Routine QZPfUIEffectCoinCollectedSmall::CoroutineShowEffect(bool bShowCoinText, int coin) {
  if (_bShowing) co_return;
  _bShowing = true;
  effects::ReturnOnCancel<QZPfUIEffectCoinCollectedSmall> guard(this, &ReturnToPool);
  co_await StartRoutine(_CoroutineShowEffect(bShowCoinText, coin));
  // From here the normal end returns the effect itself; a guard still armed would return it a
  // second time.
  guard.Disarm();
  _bShowing = false;
  ReturnToPool(this);
}

tb::Routine QZPfUIEffectCoinCollectedSmall::_CoroutineShowEffect(bool bShowCoinText, int coin) {
  const int images = CoinCount();
  // With no images the inner routine ends at once, and the outer one still returns the effect.
  if (images == 0) co_return;
  // The clamp limits the coins but not the label: with 10 images, a coin value of 50 launches 10
  // coins under "+ 50". Zero or a negative value launches none.
  const int count = std::clamp(coin, 0, images);
  for (int i = 0; i < images; ++i)
    if (tb::Image* c = Coin(i)) c->object()->SetActive(i < count);
  // The points are canvas units; the coins fly in screen pixels.
  const tb::Transform* own = transform();
  if (bShowCoinText) {
    _ShowLabel(true);
    _textCoin->set_text("+ " + std::to_string(coin));
    _RiseLabel(
        effects::CanvasToScreen(_effectBasePositionInCanvas + tb::Vec3(0.1f * Define::CanvasWidth, 0.0f, 0.0f), own),
        1.7f);
  } else {
    _ShowLabel(false);
  }
  const tb::Vec3 to = effects::CanvasToScreen(_effectDestinationPositionInCanvas, own);
  const float scatter = 0.15f * Define::CanvasWidth;
  RandomGenerator& random = RandomGenerator::Instance();
  // Each entry is an index for Coin(), so the launch order need not follow the order in the
  // hierarchy.
  const std::vector<int> order = UtilShuffler::GetShuffledListInt(0, count, 5);
  for (std::size_t n = 0; n < order.size(); ++n) {
    // Every coin draws its own offset, up to 15 % of the canvas width either way on both axes.
    const float r1 = random.GetRange(-scatter, scatter);
    const float r2 = random.GetRange(-scatter, scatter);
    const tb::Vec3 from = effects::CanvasToScreen(_effectBasePositionInCanvas + tb::Vec3(r1, r2, 0.0f), own);
    if (tb::Image* c = Coin(order[n])) _LaunchCoin(c, from, to, 0.2f, 0.35f, 0.5f);
    if (n + 1 < order.size()) co_await tb::WaitSeconds(0.02);
  }
  // 0.85 s is the last coin's flight delay of 0.35 plus its flight of 0.5. Ten coins have nine
  // gaps of 0.02 s, so the burst takes about 0.18 + 0.85 = 1.03 s.
  co_await tb::WaitSeconds(order.empty() ? 0.5 : 0.85);
}
