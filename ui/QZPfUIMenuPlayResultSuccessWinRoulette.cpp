/*
 * Couples a multiplier wheel to the amount on the spin button and to
 * GameState::CollectedCoinADMultiplier. OnEnable writes the scores, hides wheel and buttons, and
 * starts _CoroutineShow, which brings them back in order. The spin button fixes the multiplier and
 * requests a video; a completed one goes on to _StartCollectThenNextLevel, an incomplete one
 * returns the screen to choosing. Next collects without a video.
 */
#include "ui/QZPfUIMenuPlayResultSuccessWinRoulette.h"

#include <sstream>

#include "effects/ObstacleScaleByOffset.h"
#include "engine/tween/Tweens.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/UmbGlobal.h"
#include "managers/ADManagerBase.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMenuPlayResultSuccessWinRoulette);

using Win = QZPfUIMenuPlayResultSuccessWinRoulette;

void Win::Describe(tb::Fields<Win>& f) {
  f.Add("_money", &Win::_money)
      .Add("_spinBonusWheel", &Win::_spinBonusWheel)
      .Add("_btnSpinBonusButton", &Win::_btnSpinBonusButton)
      .Add("_btnNext", &Win::_btnNext)
      .Add("_scoreResult", &Win::_scoreResult)
      .Add("_textPerfect", &Win::_textPerfect)
      .Add("_iconVideo", &Win::_iconVideo)
      .Add("_levelNumber", &Win::_levelNumber);
}

// Awake and OnEnable both stop when this is false, so _CoroutineShow can use these references
// without checking them. _iconVideo is not required, and its uses allow for null.
bool Win::_Ready() const {
  return _money && _btnNext && _scoreResult && _textPerfect && _spinBonusWheel && _btnSpinBonusButton;
}

void Win::Awake() {
  if (!_Ready()) return;
  _btnSpinBonusButton->OnButtonClicked =
      tb::Callback<QZPfUIImageButton*>(this, [this](QZPfUIImageButton* b) { _OnButtonShowADAndCollect(b); });
  _btnNext->OnButtonClicked =
      tb::Callback<QZPfUIImageButton*>(this, [this](QZPfUIImageButton* b) { _OnButtonNext(b); });
  uisupport::SetActive(_iconVideo.Get(), !Define::DebugIgnoreAdvertisementReward);
  // Wheel and spin button start hidden; _CoroutineShow reveals them once the coins have been
  // counted.
  uisupport::SetActive(_spinBonusWheel.Get(), false);
  uisupport::SetActive(_btnSpinBonusButton.Get(), false);
  _spinBonusWheel->OnMultiplierChanged =
      tb::Callback<float>(this, [this](float m) { _OnSpinBonusWheelValueChanged(m); });
}

void Win::OnDestroy() {
  // Ends the scale tweens that _Pop and _CoroutineShow may have left running on these three.
  for (tb::Component* c :
       {static_cast<tb::Component*>(_btnNext.Get()), static_cast<tb::Component*>(_spinBonusWheel.Get()),
        static_cast<tb::Component*>(_btnSpinBonusButton.Get())})
    if (c) tb::Kill(c->transform());
}

void Win::OnEnable() {
  if (!_Ready()) return;
  uisupport::SetActive(_textPerfect.Get(), false);
  if (auto* scale = _btnSpinBonusButton->GetComponent<ObstacleScaleByOffset>()) scale->ResetScale();
  _SyncMoney();
  _scoreResult->SetScoreResult(_score, _totalMoney);
  _btnSpinBonusButton->set_ButtonText(UmbGlobal::MoneyToString(_totalMoney));
  std::ostringstream next;
  next << GameState::GetTotalCollectedCoins(true);
  _btnNext->set_ButtonText(next.str());
  _EnableButtons(true);
  uisupport::SetActive(_spinBonusWheel.Get(), false);
  uisupport::SetActive(_btnSpinBonusButton.Get(), false);
  uisupport::SetActive(_btnNext.Get(), false);
  // A reveal left from an earlier show would otherwise bring back the parts just hidden, ahead of
  // the new sequence.
  StopAllRoutines();
  StartRoutine(_CoroutineShow());
}

void Win::_Pop(tb::Component* c, float duration) {
  if (!c) return;
  uisupport::SetActive(c, true);
  // An older tween on the same transform would fight the new one over the scale. OutBack carries
  // the part slightly past 1 before it settles there.
  tb::Kill(c->transform());
  tb::DOScale(c->transform(), 1.0f, duration).From(0.0f).SetEase(tb::Ease::OutBack);
}

tb::Routine Win::_CoroutineShow() {
  // The interstitial and the wheel wait until the coin count has finished.
  co_await _scoreResult->CoroutineShowCoinAdding();
  if (ADManagerBase* ad = uisupport::AD()) ad->ShowInterstitial();
  co_await tb::WaitSeconds(0.1);
  _Pop(_spinBonusWheel.Get(), 0.2f);
  _Pop(_btnSpinBonusButton.Get(), 0.2f);
  _spinBonusWheel->StartSpin();
  _EnableButtons(true);
  if (Define::DebugIgnoreAdvertisementReward) co_return;
  // Next follows the spin button only after this wait, so the multiplied offer stands alone first.
  co_await tb::WaitSeconds(Define::TimeToShowNextButton);
  uisupport::SetActive(_btnNext.Get(), true);
  tb::Kill(_btnNext->transform());
  tb::DOScale(_btnNext->transform(), 1.0f, 0.5f).From(0.0f);
}

void Win::_OnSpinBonusWheelValueChanged(float multiplier) {
  // Runs on each change of the wheel: with a total of 100 and a multiplier of 3, the button shows
  // the text for 300.
  if (QZPfUIImageButton* spin = _btnSpinBonusButton.Get())
    spin->set_ButtonText(UmbGlobal::MoneyToString(GameState::GetTotalCollectedCoins(false) * multiplier));
}

void Win::_EnableButtons(bool bEnable) {
  for (QZPfUIImageButton* b : {_btnSpinBonusButton.Get(), _btnNext.Get()})
    if (b) b->SetButtonEnabled(bEnable);
}

// Without a loaded video the request would only fail at once with a second
// notice: the needle swings on and the buttons stay usable instead.
void Win::_OnButtonShowADAndCollect(QZPfUIImageButton* /*btn*/) {
  uisupport::PlayClick();
  ADManagerBase* ad = uisupport::AD();
  if (!ad || !ad->IsRewardLoaded()) {
    ShowToast(Define::TextMsgFailedToLoadVideoAD);
    return;
  }
  _EnableButtons(false);
  // One snapshot serves both the shared multiplier and the video request, so the two cannot
  // differ. The multiplier is stored before the request, so it is in place whenever the callback
  // comes.
  const float multiplier = _spinBonusWheel->TakeSnapShot();
  GameState::CollectedCoinADMultiplier = multiplier;
  ad->ShowRewardVideo("None", QZRewardElement::QZRewardMainType::ThreeGemInResult,
                      QZRewardElement::QZRewardSubType::None, multiplier,
                      ADManagerBase::RewardCallback(this, [this](bool s, bool c, QZRewardElement::QZRewardMainType m,
                                                                 QZRewardElement::QZRewardSubType sub,
                                                                 float v) { _OnRewardVideoClosed(s, c, m, sub, v); }));
}

void Win::_OnRewardVideoClosed(bool /*bSuccess*/, bool bComplete, QZRewardElement::QZRewardMainType,
                               QZRewardElement::QZRewardSubType, float) {
  if (IsCollecting()) return;  // a late second report of the same video
  if (!bComplete) {
    // Takes back what the click did: the multiplier returns to 1, the wheel moves again and both
    // buttons are usable, so the player can try again or choose Next.
    GameState::CollectedCoinADMultiplier = 1.0f;
    if (PfUIChooseMultiplier* n = _spinBonusWheel.Get()) n->ResumeSpin();
    ShowToast(Define::TextMsgFailedToShowVideoAD);
    _EnableButtons(true);
    return;
  }
  _StartCollectThenNextLevel();
}

void Win::_OnButtonNext(QZPfUIImageButton* /*btn*/) {
  // Turned off first, so a second click does not ask for another collection.
  _EnableButtons(false);
  _StartCollectThenNextLevel();
}

void Win::_BeforeCollect() {
  // Pausing here also covers a collection begun by Next, which takes no snapshot of the wheel.
  if (PfUIChooseMultiplier* n = _spinBonusWheel.Get()) n->PauseSpin();
}
