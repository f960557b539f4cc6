// A long-lived timer that tells its listener when a minigame is due (one
// countdown per configured kind, held as pending until the listener reports
// it done) and when to spawn a special can (at random intervals). It counts
// only while switched on and the game is playing. One per run.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZPfMinigameTrigger : public tb::Component {
 public:
  enum class QZMinigameType : int { None = -1, Collector = 101, Battle = 201 };

  struct QZMinigameTriggerInfo {
    QZMinigameType MinigameType = QZMinigameType::None;
    float InitialDelay = 0.0f;
    float TriggerPeriod = 0.0f;
    static void Describe(tb::Fields<QZMinigameTriggerInfo>& f) {
      f.Add("MinigameType", &QZMinigameTriggerInfo::MinigameType)
          .Add("InitialDelay", &QZMinigameTriggerInfo::InitialDelay)
          .Add("TriggerPeriod", &QZMinigameTriggerInfo::TriggerPeriod);
    }
  };

  // The registered trigger; else the first active one in the scene, then
  // registered and initialised; null when there is none. A destroyed one reads as none.
  static QZPfMinigameTrigger* Instance();
  static bool HasInstance();

  tb::Callback<QZMinigameType> OnMinigameTrigger;
  tb::Callback<> OnSpecialCanTrigger;

  void StartTrigger() { _flagTriggerOn = true; }
  void StopTrigger() { _flagTriggerOn = false; }
  void CompletePendingMinigame(QZMinigameType t);
  void FireAllPendingMinigameTrigger();
  bool IsPending(QZMinigameType t) const;
  // Seconds left for the kind; 0 for a kind that is not configured.
  float RemainedTime(QZMinigameType t) const;
  float RemainedForNextSpecialCan() const { return _remainedForNextSpecialCan; }
  float PeriodSpawnSpecialCanMin() const { return _periodSpawnSpecialCanMin; }
  float PeriodSpawnSpecialCanMax() const { return _periodSpawnSpecialCanMax; }

  // A second trigger destroys itself; the first registers and initialises.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  static void Describe(tb::Fields<QZPfMinigameTrigger>& f) {
    f.Add("_trigerringGames", &QZPfMinigameTrigger::_trigerringGames)
        .Add("_periodSpawnSpecialCanInitialDelay", &QZPfMinigameTrigger::_periodSpawnSpecialCanInitialDelay)
        .Add("_periodSpawnSpecialCanMin", &QZPfMinigameTrigger::_periodSpawnSpecialCanMin)
        .Add("_periodSpawnSpecialCanMax", &QZPfMinigameTrigger::_periodSpawnSpecialCanMax);
  }

 private:
  void _Initialize();
  void _UpdateMinigames(float deltaTime);
  void _UpdateSpecialCan(float deltaTime);

  std::vector<QZMinigameTriggerInfo> _trigerringGames;
  float _periodSpawnSpecialCanInitialDelay = 15.0f;
  float _periodSpawnSpecialCanMin = 60.0f;
  float _periodSpawnSpecialCanMax = 80.0f;
  bool _flagTriggerOn = false;
  bool _initialized = false;
  std::vector<QZMinigameType> _kinds;  // the configured kinds, each once, in order of first appearance
  std::map<QZMinigameType, QZMinigameTriggerInfo> _minigames;
  std::map<QZMinigameType, bool> _pendingMinigame;
  std::map<QZMinigameType, float> _remainedTime;
  float _remainedForNextSpecialCan = 60.0f;
};
