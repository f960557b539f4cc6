/*
 * Keeps the failure labels in step with the values held by the base class and settles time scale,
 * coins and interstitial around them. Each setter stores its value and writes its label at once,
 * and Start writes level and coins again from the stored values. OnEnable and OnDisable form a
 * pair joined by two flags. Both buttons run _Leave before they call the controller.
 */
#include "ui/QZPfUIMenuPlayResultFail.h"

#include "engine/core/Time.h"
#include "foundation/ArchiveManager.h"
#include "foundation/GameState.h"
#include "foundation/UmbGlobal.h"
#include "level/ControllerGame.h"
#include "managers/ADManagerBase.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMenuPlayResultFail);

void QZPfUIMenuPlayResultFail::Describe(tb::Fields<QZPfUIMenuPlayResultFail>& f) {
  using F = QZPfUIMenuPlayResultFail;
  f.Add("_txtTitle", &F::_txtTitle)
      .Add("_txtLevel", &F::_txtLevel)
      .Add("_uiMoney", &F::_uiMoney)
      .Add("_txtCollectedCoins", &F::_txtCollectedCoins)
      .Add("_timeScaleForFailUI", &F::_timeScaleForFailUI)
      .Add("_collectCoinWhenFail", &F::_collectCoinWhenFail);
  tb::UIActions::Register<F>("_OnButtonRetry", &F::_OnButtonRetry);
  tb::UIActions::Register<F>("_OnButtonGotoMainMenu", &F::_OnButtonGotoMainMenu);
}

void QZPfUIMenuPlayResultFail::Start() {
  uisupport::SetText(_txtLevel.Get(), UmbGlobal::LevelNumberToLevelText(levelNumber()));
  uisupport::SetText(_txtCollectedCoins.Get(), UmbGlobal::MoneyToString(CollectedCoin()));
}

void QZPfUIMenuPlayResultFail::OnEnable() {
  // A value of 0 or below takes a named pause, 1 leaves time alone, and another value such as 0.5
  // becomes the time scale. OnDisable goes by the flag set here, not by the field.
  if (_timeScaleForFailUI <= 0.0f) {
    tb::Time::Pause(kPauseOwner);
    _holdsPause = true;
  } else if (_timeScaleForFailUI != 1.0f) {
    tb::Time::SetTimeScale(_timeScaleForFailUI);
    _changedScale = true;
  }
  ArchiveManager* archive = uisupport::Archive();
  if (_uiMoney && archive) _uiMoney->set_Money(archive->Items().Money());
}

// Gives back only what this screen took: its own hold, or the scale it set.
void QZPfUIMenuPlayResultFail::OnDisable() {
  if (_holdsPause) tb::Time::Resume(kPauseOwner);
  if (_changedScale) tb::Time::SetTimeScale(1.0f);
  _holdsPause = _changedScale = false;
}

void QZPfUIMenuPlayResultFail::set_levelNumber(int value) {
  QZPfUIMenuPlayResultFailBase::set_levelNumber(value);
  uisupport::SetText(_txtLevel.Get(), UmbGlobal::LevelNumberToLevelText(value));
}

void QZPfUIMenuPlayResultFail::set_FailTitle(const std::string& value) {
  // With no title label bound, an empty title is stored instead of value, so the base does not
  // hold a title that is not on screen.
  QZPfUIMenuPlayResultFailBase::set_FailTitle(_txtTitle ? value : std::string());
  uisupport::SetText(_txtTitle.Get(), value);
}

void QZPfUIMenuPlayResultFail::set_CollectedCoin(float value) {
  QZPfUIMenuPlayResultFailBase::set_CollectedCoin(value);
  uisupport::SetText(_txtCollectedCoins.Get(), UmbGlobal::MoneyToString(value));
}

void QZPfUIMenuPlayResultFail::_Leave() {
  uisupport::PlayClick();
  ArchiveManager* archive = uisupport::Archive();
  if (_collectCoinWhenFail && archive) {
    const float coins = GameState::GetTotalCollectedCoins(true);
    // The archive is written only when there is something to add: 100 held and 25 collected saves
    // 125, while a total of 0 saves nothing.
    if (coins > 0.0f) {
      archive->Items().SetMoney(archive->Items().Money() + coins);
      archive->SaveArchiveItems();
    }
  }
  if (!GameState::ABTestShowInterstitialWithBonus)
    if (ADManagerBase* ad = uisupport::AD()) ad->ShowInterstitial();
}

void QZPfUIMenuPlayResultFail::_OnButtonRetry() {
  // _Leave comes first, so the coins are in the archive before the controller is told to retry.
  _Leave();
  if (ControllerGame* c = Controller()) c->OnButtonRetry();
}

void QZPfUIMenuPlayResultFail::_OnButtonGotoMainMenu() {
  _Leave();
  if (ControllerGame* c = Controller()) c->OnButtonMainMenu();
}
