/*
 * Keeps callbacks in a token-keyed list that the first update to find the flag unset raises and
 * empties.
 */
#include "foundation/QZABTestGameConfig.h"

#include <utility>

#include "engine/core/SceneSingleton.h"

REGISTER_COMPONENT(QZABTestGameConfig);

QZABTestGameConfig* QZABTestGameConfig::Instance() { return tb::SceneSingleton<QZABTestGameConfig>::Get(); }

void QZABTestGameConfig::Awake() {
  if (!tb::SceneSingleton<QZABTestGameConfig>::Claim(this)) {
    tb::Destroy(object());
    return;
  }
  object()->DontDestroyOnLoad();
}

int QZABTestGameConfig::AddOnInitialized(tb::Callback<> callback) {
  // Tokens count up and are not handed out again, so an old token cannot remove a later listener.
  const int token = _nextToken++;
  _onInitialized.push_back({token, std::move(callback)});
  return token;
}

void QZABTestGameConfig::RemoveOnInitialized(int token) {
  std::erase_if(_onInitialized, [token](const Listener& l) { return l.token == token; });
}

void QZABTestGameConfig::Initialize() {
  IsInitialized = true;
  _OnRemoteSettingsUpdate();
}

void QZABTestGameConfig::_OnRemoteSettingsUpdate() {
  if (IsInitialized) return;
  // Set before the callbacks run, so one that calls back into this method stops at the guard
  // above.
  IsInitialized = true;
  // Moved out first: a callback may add or remove listeners while we raise.
  std::vector<Listener> listeners = std::move(_onInitialized);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  _onInitialized.clear();
  for (const Listener& l : listeners) l.callback();
}

float QZABTestGameConfig::GetBigPopupPeriod() const {
  // With both flags set, 60 wins over 45.
  if (_useBigPopupTimer60) return 60.0f;
  if (_useBigPopupTimer45) return 45.0f;
  return 60.0f;
}
