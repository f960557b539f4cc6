/*
 * Opens the play scene once two conditions meet: the SDK flag, raised by OnSDKReady, and the
 * progress flag, raised by Update when the bar is full. Each side calls _TryToGoToNextScene after
 * raising its own flag, so either may come first. Start applies the run-wide settings in between
 * and leaves one ad request to a routine.
 */
#include "level/ControllerSplash.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameState.h"
#include "level/KXManagerBase.h"
#include "level/LevelHub.h"
#include "level/QZPfUIInternetCheckerBase.h"
#include "managers/QZSceneManager.h"

REGISTER_COMPONENT(ControllerSplash);

void ControllerSplash::Awake() {
  if (_slider && _imgLogo)
    OnSDKReady();
  else
    tb::LogError("ControllerSplash on " + object()->name() + ": the logo or the slider is not set; the splash stays");
}

void ControllerSplash::Start() {
  tb::Engine& engine = tb::Engine::Current();
  engine.targetFrameRate = 120;
  if (tb::Image* logo = _imgLogo.Get()) tb::DOFade(logo, 1.0f, 1.0f).From(0.0f).SetEase(tb::Ease::InOutSine);
  if (QZPfUIInternetCheckerBase* checker = QZPfUIInternetCheckerBase::Instance()) checker->InitializeWith(true, 15.0f);
  if (ADManagerBase* ad = LevelHub::Get(&Managers::AD)) ad->set_InterstitialInitialDelay(0.0f);
  engine.qualityLevel = 1;
  GameState::ABTestImprovedUI = true;
  GameState::ABTestCostForBlockPieceAndIncomeLevel = 1.0f;
  // The kit is optional here: without it the game runs on its own defaults.
  if (KXManagerBase* kit = KXManagerBase::Instance()) {
    kit->set_rewardedResetDelayOverride(KXManagerBase::BooleanOverride::True);
    kit->set_InterstitialInterval(30.0f);
  }
  GameState::ABTestInterstitialPeriod30 = true;
  StartRoutine(_CoroutineDelaySetupKVT());
}

tb::Routine ControllerSplash::_CoroutineDelaySetupKVT() {
  // Runs the request at the end of the frame, after Start has written the ad delay and interval.
  co_await tb::EndOfFrame();
  if (ADManagerBase* ad = LevelHub::Get(&Managers::AD)) ad->ShowInterstitial();
}

void ControllerSplash::Update() {
  if (_progressReady) return;
  _sliderElapsed += tb::Time::deltaTime();
  // A duration of 0 or less fills the bar on the first update instead of dividing by it; with 1 s,
  // 0.25 s elapsed gives 0.25 and 1.2 s is clamped to 1.
  const float value = _sliderDuration > 0.0f ? std::clamp(_sliderElapsed / _sliderDuration, 0.0f, 1.0f) : 1.0f;
  if (tb::Slider* slider = _slider.Get()) slider->set_value(value);
  if (value >= 1.0f) {
    _progressReady = true;
    _TryToGoToNextScene();
  }
}

void ControllerSplash::OnSDKReady() {
  _sdkReady = true;
  GameState::WendrelSDKInitialized = true;
  _TryToGoToNextScene();
}

void ControllerSplash::_TryToGoToNextScene() {
  // The pending flag is never cleared, so a repeated OnSDKReady cannot load the scene twice.
  if (_sceneTransitionPending || !_progressReady || !_sdkReady) return;
  _sceneTransitionPending = true;
  if (tb::Image* logo = _imgLogo.Get()) tb::Kill(logo);
  QZSceneManager::LoadPlay();
}
