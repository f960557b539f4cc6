// The pooled coin burst that shows money arriving: its coin images pop up one
// after another, fly to a destination (a counter) or straight up, and vanish;
// an optional "+ amount" label rises and fades. Popped by the HUD, the
// success screens, the showroom and the build task; the burst hands the
// effect back to its pool when the last coin has landed.
#pragma once

#include "effects/QZPfUIEffectCoinCollectedBase.h"
#include "managers/IUIEffectCoinCollected.h"

class QZPfUIEffectCoinCollected : public QZPfUIEffectCoinCollectedBase, public IUIEffectCoinCollected {
 public:
  float DurationMove() const { return _durationMove; }
  void set_DurationMove(float seconds) override { _durationMove = seconds <= 0.0f ? 0.01f : seconds; }
  float DurationText() const { return _durationText; }
  void set_DurationText(float seconds) override { _durationText = seconds <= 0.0f ? 0.01f : seconds; }

  // Runs the burst on the effect itself (fire and forget).
  void ShowEffect(bool applyDestination, const tb::Vec3& posDestinationInScreen, bool bShowCoinText,
                  float money) override;
  // The whole burst, for a caller to run on its own object and wait for; does
  // nothing while a burst runs. Stopped early (its host hidden), it hands the
  // effect back at once.
  tb::Routine CoroutineShowEffect(bool applyDestination, tb::Vec3 posDestinationInScreen, bool bShowCoinText,
                                  float money);

  void ObjectPopuped() override;
  void Awake() override;

  const tb::Vec3& OriginalPosition(int index) const { return _originalPosition[static_cast<std::size_t>(index)]; }

 private:
  tb::Routine _CoroutineShowEffect(bool applyDestination, tb::Vec3 posDestinationInScreen, bool bShowCoinText,
                                   float money);
  // Launches coin `index`; returns the time it needs to land.
  float _MoveImageTo(int index, bool applyDestination, const tb::Vec3& posDestinationInScreen);

  float _durationMove = 0.5f;
  float _durationText = 1.7f;
  std::vector<tb::Vec3> _originalPosition;
  tb::Vec3 _originalImageRootPosition{0.0f};
  tb::Vec3 _origianlPositionOfTextCoin{0.0f};
};
