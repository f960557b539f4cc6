/*
 * Fills the result labels on each show and leaves the collecting to _StartCollectThenNextLevel.
 * OnEnable also restarts the routine that asks for the interstitial. Claim, Next and a completed
 * video report all end in that one call, while an incomplete report keeps the screen open with a
 * notice.
 */
#include "ui/QZPfUIMenuPlayResultSuccessNoRoulette.h"

#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/UmbGlobal.h"
#include "managers/ADManagerBase.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMenuPlayResultSuccessNoRoulette);

void QZPfUIMenuPlayResultSuccessNoRoulette::Describe(tb::Fields<QZPfUIMenuPlayResultSuccessNoRoulette>& f) {
  using S = QZPfUIMenuPlayResultSuccessNoRoulette;
  // _money and _levelNumber are inherited; only _textCollectedMoney is declared in this class.
  f.Add("_money", &S::_money).Add("_textCollectedMoney", &S::_textCollectedMoney).Add("_levelNumber", &S::_levelNumber);
  tb::UIActions::Register<S>("_OnButtonClaim", &S::_OnButtonClaim);
  tb::UIActions::Register<S>("_OnButtonNext", &S::_OnButtonNext);
  tb::UIActions::Register<S>("_OnButtonShowADAndCollect", &S::_OnButtonShowADAndCollect);
}

void QZPfUIMenuPlayResultSuccessNoRoulette::OnEnable() {
  _SyncMoney();
  uisupport::SetText(_textCollectedMoney.Get(), UmbGlobal::MoneyToString(GameState::CollectedOriginalCoins));
  // Drops a routine still waiting from an earlier show, so two never overlap.
  StopAllRoutines();
  StartRoutine(_CoroutineShow());
}

tb::Routine QZPfUIMenuPlayResultSuccessNoRoulette::_CoroutineShow() {
  if (ADManagerBase* ad = uisupport::AD()) ad->ShowInterstitial();
  co_await tb::WaitSeconds(0.1);
  if (Define::DebugIgnoreAdvertisementReward) co_return;
  co_await tb::WaitSeconds(3.0);
}

void QZPfUIMenuPlayResultSuccessNoRoulette::_OnButtonShowADAndCollect() {
  uisupport::PlayClick();
  ADManagerBase* ad = uisupport::AD();
  if (!ad || !ad->IsRewardLoaded()) ShowToast(Define::TextMsgFailedToLoadVideoAD);
}

void QZPfUIMenuPlayResultSuccessNoRoulette::_OnRewardVideoClosed(bool /*bSuccess*/, bool bComplete,
                                                                 QZRewardElement::QZRewardMainType,
                                                                 QZRewardElement::QZRewardSubType, float) {
  if (!bComplete) {
    // The multiplier is shared game state, so it is put back to 1 and no earlier factor stays
    // behind.
    GameState::CollectedCoinADMultiplier = 1.0f;
    ShowToast(Define::TextMsgFailedToShowVideoAD);
    return;
  }
  _StartCollectThenNextLevel();
}
