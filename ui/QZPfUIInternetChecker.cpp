/*
 * Awake keeps a single instance, Start takes a first reachability reading, and InitializeWith arms
 * the timer in Update. The result of a poll both picks the wait before the next one and, through
 * _BlockGame, toggles the pivot's object, whose active state is what IsBlocking reports.
 */
#include "ui/QZPfUIInternetChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(QZPfUIInternetChecker);

void QZPfUIInternetChecker::Awake() {
  if (!_pivot.Get()) return;
  // A second instance loses the claim and destroys its own object before it can be kept across
  // scenes.
  if (!tb::SceneSingleton<QZPfUIInternetCheckerBase>::Claim(this)) return tb::Destroy(object());
  object()->DontDestroyOnLoad();
}

void QZPfUIInternetChecker::Start() {
  if (tb::RectTransform* pivot = _pivot.Get()) pivot->object()->SetActive(false);
  _isInternetConnected = _IsReachable();
}

void QZPfUIInternetChecker::InitializeWith(bool blockWithNoInternet, float initialDelay) {
  if (_isInitialized) return;
  _remainedForInitialCheck = initialDelay;
  _isInitialized = true;
  _blockWithNoInternet = blockWithNoInternet;
  if (!blockWithNoInternet)
    if (tb::RectTransform* pivot = _pivot.Get()) pivot->object()->SetActive(false);
}

bool QZPfUIInternetChecker::IsBlocking() const {
  const tb::RectTransform* pivot = _pivot.Get();
  return pivot && pivot->object()->activeSelf();
}

void QZPfUIInternetChecker::Update() {
  if (!_isInitialized || !_blockWithNoInternet) return;
  const float dt = tb::Time::deltaTime();
  if (_remainedForInitialCheck > 0.0f) {
    _remainedForInitialCheck -= dt;
    return;
  }
  // Counting starts only once the delay has run out, so with a 15 s delay and a connected start
  // the first poll comes about 25 s in.
  _elapsed += dt;
  const float period = _isInternetConnected ? _checkPeriodWhenConnected : _checkPeriodWhenNotConnected;
  if (_elapsed < period) return;
  _isInternetConnected = _IsReachable();
  _elapsed = 0.0f;
  _BlockGame(!_isInternetConnected);
}

bool QZPfUIInternetChecker::_IsReachable() {
  // With no engine running the device counts as reachable, so nothing is blocked.
  return !tb::Engine::HasCurrent() || tb::Engine::Current().internetReachable();
}

void QZPfUIInternetChecker::_BlockGame(bool bBlock) {
  tb::RectTransform* pivot = _pivot.Get();
  if (pivot && _isInitialized && pivot->object()->activeSelf() != bBlock) pivot->object()->SetActive(bBlock);
}
