// The small pooled coin burst: up to a given number of coins start scattered
// around a base point, fly to one destination and vanish, with an optional
// "+ coins" label. Nothing pops it yet; the burst hands the effect back to
// its pool at its end.
#pragma once

#include "effects/QZPfUIEffectCoinCollectedBase.h"

class QZPfUIEffectCoinCollectedSmall : public QZPfUIEffectCoinCollectedBase {
 public:
  // The whole burst with at most `coin` coins, for a caller to run on its own
  // object; does nothing while a burst runs; stopped early, it hands the
  // effect back at once.
  tb::Routine CoroutineShowEffect(bool bShowCoinText, int coin);

  // Base and destination points, kept in canvas units.
  void SetEffectPositionInWorld(const tb::Vec3& pos);
  void SetEffectPositionInScreen(const tb::Vec3& pos);
  void SetEffectPositionInCanvas(const tb::Vec3& pos) { _effectBasePositionInCanvas = pos; }
  void SetEffectDestinationInWorld(const tb::Vec3& pos);
  void SetEffectDestinationInScreen(const tb::Vec3& pos);
  void SetEffectDestinationInCanvas(const tb::Vec3& pos) { _effectDestinationPositionInCanvas = pos; }
  const tb::Vec3& EffectBasePositionInCanvas() const { return _effectBasePositionInCanvas; }
  const tb::Vec3& EffectDestinationPositionInCanvas() const { return _effectDestinationPositionInCanvas; }

  void ObjectPopuped() override;
  void Awake() override;

 private:
  void _ResetPoints();
  tb::Routine _CoroutineShowEffect(bool bShowCoinText, int coin);

  tb::Vec3 _effectBasePositionInCanvas{0.0f};
  tb::Vec3 _effectDestinationPositionInCanvas{0.0f};
};
