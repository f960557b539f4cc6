// A level-result screen that shows the money collected and banks it on
// Claim or Next; it asks for an interstitial when shown and never plays a
// rewarded video.
#pragma once

#include "engine/ui/Text.h"
#include "managers/QZRewardElement.h"
#include "ui/RouletteResultBase.h"

class QZPfUIMenuPlayResultSuccessNoRoulette : public RouletteResultBase {
 public:
  void Start() override { _SyncMoney(); }
  void OnEnable() override;

  void _OnButtonClaim() { _StartCollectThenNextLevel(); }
  void _OnButtonNext() { _StartCollectThenNextLevel(); }
  void _OnButtonShowADAndCollect();
  void _OnRewardVideoClosed(bool bSuccess, bool bComplete, QZRewardElement::QZRewardMainType main,
                            QZRewardElement::QZRewardSubType sub, float value);

  static void Describe(tb::Fields<QZPfUIMenuPlayResultSuccessNoRoulette>& f);

 private:
  tb::Routine _CoroutineShow();

  tb::Handle<tb::Text> _textCollectedMoney;
};
