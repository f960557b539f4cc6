/*
 * Wraps the preference store in typed getters and setters and carries a milestone from its counter
 * to the analytics services. An ad counter or a won level reaches CheckMmpEvent, which drops
 * values outside its list and names already flagged or queued. What remains is sent at once, or
 * parked in _pendingMilestones until the attribution managers' init callback drains the list.
 * SendMilestone sets the sent flag, so both routes end in the same bookkeeping.
 */
#include "services/Fernloom/KXDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/base/Clock.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "services/Fernloom/MmpManagerBase.h"

REGISTER_COMPONENT(KXDataManager);

void KXDataManager::Awake() {
  if (KXManager* root = kxManager()) root->set_dataManager(this);
  // Written only while the key is absent, so later launches keep the first value and
  // GetDiffTimestamp keeps its starting point.
  if (!ADataManager::HasKey(TIMESTAMP)) ADataManager::SetInt(TIMESTAMP, GetTimestamp());
}

void KXDataManager::OnApplicationPause(bool paused) {
  // Saves on the way to the background; the resume call, with paused false, writes nothing.
  if (paused) ADataManager::ForceSave();
}

void KXDataManager::OnApplicationQuit() {
  BaseManager::OnApplicationQuit();
  ADataManager::ForceSave();
}

int KXDataManager::GetPlayerLaunchCount() { return ADataManager::GetInt(PLAYER_LAUNCH_COUNT, 0); }
void KXDataManager::SetPlayerLaunchCount(int amount) { ADataManager::SetInt(PLAYER_LAUNCH_COUNT, amount); }
void KXDataManager::IncrementPlayerLaunchCount() { SetPlayerLaunchCount(GetPlayerLaunchCount() + 1); }
int KXDataManager::GetPlayerGameCount() { return ADataManager::GetInt(PLAYER_GAME_COUNT, 0); }
void KXDataManager::SetPlayerGameCount(int amount) { ADataManager::SetInt(PLAYER_GAME_COUNT, amount); }
void KXDataManager::IncrementPlayerGameCount() { SetPlayerGameCount(GetPlayerGameCount() + 1); }

std::string KXDataManager::GetAdvertisingId() { return ADataManager::GetString(ADVERTISING_ID, ""); }
void KXDataManager::SetAdvertisingId(const std::string& id) { ADataManager::SetString(ADVERTISING_ID, id); }

std::string KXDataManager::GetPlayerSample() { return ADataManager::GetString(AB_PLAYER_SAMPLE, ""); }
void KXDataManager::SetPlayerSample(const std::string& sample) { ADataManager::SetString(AB_PLAYER_SAMPLE, sample); }
bool KXDataManager::HasPlayerSample() { return ADataManager::HasKey(AB_PLAYER_SAMPLE); }
void KXDataManager::DeletePlayerSample() { ADataManager::DeleteKey(AB_PLAYER_SAMPLE); }

std::map<std::string, double> KXDataManager::GetDuskfenRevenue() {
  return ADataManager::GetObject<std::map<std::string, double>>(DUSKFEN_REVENUE, "{}");
}
void KXDataManager::SetDuskfenRevenue(const std::map<std::string, double>& revenues) {
  ADataManager::SetObject(DUSKFEN_REVENUE, revenues);
}

std::string KXDataManager::GetLanguage() { return ADataManager::GetString(LANGUAGE, "EN"); }
void KXDataManager::SetLanguage(const std::string& lang) { ADataManager::SetString(LANGUAGE, lang); }
bool KXDataManager::HasLanguage() { return ADataManager::HasKey(LANGUAGE); }

int KXDataManager::GetInterstitialsNb() { return ADataManager::GetInt(INTERSTITIALS_NB, 0); }
void KXDataManager::IncrementInterstitialsNb() {
  // The new total is stored before it is checked: a stored 9 becomes 10 and yields
  // "10_interstitials_watched".
  const int n = GetInterstitialsNb() + 1;
  ADataManager::SetInt(INTERSTITIALS_NB, n);
  CheckMmpEvent(n, _interstitialsWatchedMilestones, "_interstitials_watched");
}

int KXDataManager::GetRewardedsNb() { return ADataManager::GetInt(REWARDEDS_NB, 0); }
void KXDataManager::IncrementRewardedsNb() {
  const int n = GetRewardedsNb() + 1;
  ADataManager::SetInt(REWARDEDS_NB, n);
  CheckMmpEvent(n, _rewardedsWatchedMilestones, "_rewardeds_watched");
}

int KXDataManager::GetTimestamp() {
  // Stored as a 32-bit integer: computed in 64 bits and held at its largest value.
  const long long seconds = (tb::Clock::UtcNow() - tb::kUnixEpochTicks) / tb::kTicksPerSecond;
  // A clock before 1970 gives 0 and one past 2147483647 seconds gives that maximum, so the cast
  // cannot overflow.
  return static_cast<int>(std::clamp<long long>(seconds, 0, std::numeric_limits<int>::max()));
}

// A clock set back to before the stored time gives a negative result.
int KXDataManager::GetDiffTimestamp() { return GetTimestamp() - ADataManager::GetInt(TIMESTAMP, 0); }

bool KXDataManager::IsMmpEventSent(const std::string& name) {
  return ADataManager::GetBool(std::string(MMP_EVENT) + name, false);
}
void KXDataManager::SetMmpEventSent(const std::string& name, bool value) {
  ADataManager::SetBool(std::string(MMP_EVENT) + name, value);
}

void KXDataManager::CheckMmpEvent(int value, const std::vector<int>& milestones, const std::string& endString) {
  // An exact match, not a threshold: with the list 10, 15, 20 a value of 10 passes and 11 does
  // not.
  if (std::find(milestones.begin(), milestones.end(), value) == milestones.end()) return;
  const std::string name = std::to_string(value) + endString;
  if (IsMmpEventSent(name)) return;
  // A waiting name has no flag yet, so without this search a level won twice before initialisation
  // would be queued and sent twice.
  if (std::find(_pendingMilestones.begin(), _pendingMilestones.end(), name) != _pendingMilestones.end()) return;
  KXManager* root = kxManager();
  MmpManagerBase* mmp = root ? root->mmpManager() : nullptr;
  if (mmp && mmp->IsInit()) {
    SendMilestone(name);
    return;
  }
  _pendingMilestones.push_back(name);
  // One subscription serves the whole list, because SendPendingMilestones sends whatever has
  // gathered by then.
  if (mmp && !_waitingForMmps) {
    _waitingForMmps = true;
    mmp->AddOnMmpsInit(tb::Callback<>(this, [this] { SendPendingMilestones(); }));
  }
}

void KXDataManager::SendPendingMilestones() {
  _waitingForMmps = false;
  std::vector<std::string> pending;
  // Emptied before sending, so a milestone queued during the sends goes into the fresh list and
  // does not disturb the one being walked.
  pending.swap(_pendingMilestones);
  for (const std::string& name : pending) SendMilestone(name);
}

void KXDataManager::SendMilestone(const std::string& name) {
  if (KXManager* root = kxManager())
    if (MmpManagerBase* mmp = root->mmpManager()) mmp->SendEvent(name);
  SetMmpEventSent(name, true);
  // App analytics gets the same name with a prefix, such as "kx_10_interstitials_watched".
  KXPlatform::Current().appAnalytics->LogEvent("kx_" + name);
}

void KXDataManager::IncrementLevelPlayed(int level, bool win) {
  // The value checked is the level's own number, not a tally of wins: winning level 5 yields
  // "5_level_reached". A lost level is still logged as finished below.
  if (win) CheckMmpEvent(level, _levelsReachedMilestones, "_level_reached");
  KXPlatform::Current().appAnalytics->LogEvent("kx_level_finished");
}

bool KXDataManager::GetDebugWindowOpened() { return ADataManager::GetBool(DEBUG_OPENED, false); }
void KXDataManager::SetDebugWindowOpened(bool value) { ADataManager::SetBool(DEBUG_OPENED, value); }
