// The kit's own small state in the preference store (counters, the A/B
// sample, ad counters, the language, the first-run time, milestone flags,
// pending ad revenue, the debug unlock), each under its binding key, type
// and default; and the milestone rule that turns counters into attribution
// and app-analytics events. Registers on the root as dataManager.
//
// Milestones reached before the attribution managers are initialised wait
// in memory and are sent, flagged and logged once they are; a flag is set
// only for a milestone actually handed to them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/Fernloom/BaseManager.h"

class KXDataManager : public BaseManager {
 public:
  static constexpr int kExecutionOrder = -15;

  static constexpr const char* PLAYER_LAUNCH_COUNT = "KX_PLAYER_LAUNCH_COUNT";
  static constexpr const char* PLAYER_GAME_COUNT = "KX_PLAYER_GAME_COUNT";
  static constexpr const char* ADVERTISING_ID = "ADVERTISING_ID";
  static constexpr const char* AB_PLAYER_SAMPLE = "KX_PLAYER_SAMPLE";
  static constexpr const char* DUSKFEN_REVENUE = "DUSKFEN_REVENUE";
  static constexpr const char* LANGUAGE = "LANGUAGE";
  static constexpr const char* INTERSTITIALS_NB = "INTERSTITIALS_NB";
  static constexpr const char* REWARDEDS_NB = "REWARDEDS_NB";
  static constexpr const char* TIMESTAMP = "TIMESTAMP";
  static constexpr const char* DEBUG_OPENED = "DEBUG_OPENED";
  static constexpr const char* MMP_EVENT = "MMP_EVENT_";

  const std::vector<int> _interstitialsWatchedMilestones{10, 15, 20};
  const std::vector<int> _rewardedsWatchedMilestones{2, 5, 7};
  const std::vector<int> _levelsReachedMilestones{3,  5,   7,   10,  15,  20,  25,  30, 40,
                                                  50, 100, 150, 200, 250, 300, 400, 500};

  void Awake() override;
  // The store is written to disk when the app leaves the foreground or quits.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  int GetPlayerLaunchCount();
  void SetPlayerLaunchCount(int amount);
  void IncrementPlayerLaunchCount();
  int GetPlayerGameCount();
  void SetPlayerGameCount(int amount);
  void IncrementPlayerGameCount();

  std::string GetAdvertisingId();
  void SetAdvertisingId(const std::string& id);

  std::string GetPlayerSample();
  void SetPlayerSample(const std::string& sample);
  bool HasPlayerSample();
  void DeletePlayerSample();

  std::map<std::string, double> GetDuskfenRevenue();
  void SetDuskfenRevenue(const std::map<std::string, double>& revenues);

  std::string GetLanguage();
  void SetLanguage(const std::string& lang);
  bool HasLanguage();

  int GetInterstitialsNb();
  void IncrementInterstitialsNb();
  int GetRewardedsNb();
  void IncrementRewardedsNb();

  // Whole Unix seconds now (UTC), and since the first run on this device.
  static int GetTimestamp();
  int GetDiffTimestamp();

  bool IsMmpEventSent(const std::string& name);
  void SetMmpEventSent(const std::string& name, bool value);
  void CheckMmpEvent(int value, const std::vector<int>& milestones, const std::string& endString);
  void IncrementLevelPlayed(int level, bool win);

  bool GetDebugWindowOpened();
  void SetDebugWindowOpened(bool value);

  // Milestones waiting for the attribution managers.
  const std::vector<std::string>& pendingMilestones() const { return _pendingMilestones; }

 private:
  void SendMilestone(const std::string& name);
  void SendPendingMilestones();

  std::vector<std::string> _pendingMilestones;
  bool _waitingForMmps = false;
};
