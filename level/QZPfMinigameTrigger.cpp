/*
 * Runs one countdown per configured minigame kind and one for the special can, all advanced from
 * Update. A kind whose time runs out becomes pending and is reported once; its countdown goes on
 * below zero until CompletePendingMinigame gives it a new period. _Initialize fills the maps these
 * methods share and is reached from Awake or from Instance, whichever comes first.
 */
#include "level/QZPfMinigameTrigger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "foundation/GameState.h"
#include "foundation/RandomGenerator.h"

REGISTER_COMPONENT(QZPfMinigameTrigger);

using Singleton = tb::SceneSingleton<QZPfMinigameTrigger>;

QZPfMinigameTrigger* QZPfMinigameTrigger::Instance() {
  if (QZPfMinigameTrigger* held = Singleton::Held()) return held;
  QZPfMinigameTrigger* found = Singleton::Get();
  if (found) found->_Initialize();
  return found;
}

bool QZPfMinigameTrigger::HasInstance() { return Singleton::Held() != nullptr; }

void QZPfMinigameTrigger::Awake() {
  // The duplicate returns before _Initialize, which would otherwise mark it to outlive scene
  // loads.
  if (!Singleton::Claim(this)) {
    tb::Destroy(object());
    return;
  }
  _Initialize();
}

void QZPfMinigameTrigger::OnDestroy() { Singleton::Release(this); }

void QZPfMinigameTrigger::_Initialize() {
  // With no configured games nothing is marked as done, so a later call can still initialise;
  // until then the special can counts from its default of 60 seconds.
  if (_initialized || _trigerringGames.empty()) return;
  _initialized = true;
  for (const QZMinigameTriggerInfo& info : _trigerringGames) {
    if (!_minigames.contains(info.MinigameType)) _kinds.push_back(info.MinigameType);
    // For a kind listed twice the last entry wins, here and in the first wait below.
    _minigames[info.MinigameType] = info;
  }
  // The first wait is delay plus period: 10 and 60 give 70 seconds, later waits 60.
  for (const QZMinigameTriggerInfo& info : _trigerringGames)
    _remainedTime[info.MinigameType] = info.InitialDelay + info.TriggerPeriod;
  if (_periodSpawnSpecialCanMin > _periodSpawnSpecialCanMax)
    std::swap(_periodSpawnSpecialCanMin, _periodSpawnSpecialCanMax);
  // With the default settings the first can comes after 15 plus 60 to 80, so 75 to 95 seconds.
  _remainedForNextSpecialCan =
      _periodSpawnSpecialCanInitialDelay +
      RandomGenerator::Instance().GetRange(_periodSpawnSpecialCanMin, _periodSpawnSpecialCanMax);
  object()->DontDestroyOnLoad();
}

void QZPfMinigameTrigger::Update() {
  if (!_flagTriggerOn || GameState::gameState != GameState::State::Playing) return;
  const float dt = tb::Time::deltaTime();
  _UpdateMinigames(dt);
  _UpdateSpecialCan(dt);
}

void QZPfMinigameTrigger::_UpdateMinigames(float deltaTime) {
  // Each kind once, even when the configuration lists it twice.
  for (QZMinigameType kind : _kinds) {
    auto it = _remainedTime.find(kind);
    if (it == _remainedTime.end()) continue;
    it->second -= deltaTime;
    if (it->second <= 0.0f && !IsPending(kind)) {
      // Set before the call, so a listener that completes the kind at once finds it pending, and
      // its reset is not overwritten.
      _pendingMinigame[kind] = true;
      OnMinigameTrigger(kind);
    }
  }
}

void QZPfMinigameTrigger::_UpdateSpecialCan(float deltaTime) {
  _remainedForNextSpecialCan -= deltaTime;
  if (_remainedForNextSpecialCan > 0.0f) return;
  OnSpecialCanTrigger();
  _remainedForNextSpecialCan =
      RandomGenerator::Instance().GetRange(_periodSpawnSpecialCanMin, _periodSpawnSpecialCanMax);
}

bool QZPfMinigameTrigger::IsPending(QZMinigameType t) const {
  auto it = _pendingMinigame.find(t);
  return it != _pendingMinigame.end() && it->second;
}

float QZPfMinigameTrigger::RemainedTime(QZMinigameType t) const {
  auto it = _remainedTime.find(t);
  return it == _remainedTime.end() ? 0.0f : it->second;
}

void QZPfMinigameTrigger::CompletePendingMinigame(QZMinigameType t) {
  if (!IsPending(t)) return;
  _pendingMinigame[t] = false;
  auto it = _minigames.find(t);
  _remainedTime[t] = it == _minigames.end() ? 60.0f : it->second.TriggerPeriod;
}

// Repeats the report for kinds still pending; flags and countdowns stay as they are.
void QZPfMinigameTrigger::FireAllPendingMinigameTrigger() {
  for (const auto& [kind, pending] : _pendingMinigame)
    if (pending) OnMinigameTrigger(kind);
}
