/*
 * Gathers play, ad and frame figures into one report per session and posts it as JSON when the app
 * loses focus or quits. Start fills the device and app fields once, then opens the first session.
 * Game and ad calls write to the open session through GetSession, which opens one if there is
 * none, while Update feeds the frame counters. SessionEnd works out the totals, hands the document
 * to Post and drops the session. A report that fails to arrive goes to a file, which
 * SendUndelivered posts at the next start.
 */
#include "services/Fernloom/AnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "services/Fernloom/MmpManagerBase.h"
#include "services/Fernloom/RequestManager.h"

REGISTER_COMPONENT(AnalyticsManager);

namespace {

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4).
long long RoundEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

// No frames or no time gives 0 instead of a division by zero. 121 frames in 2 seconds are 60.5 and
// come out as 60, since ties go to the even number.
float Rate(int frames, float seconds) {
  if (frames == 0 || seconds <= 0) return 0;
  return static_cast<float>(RoundEven(frames / static_cast<double>(seconds)));
}

}  // namespace

void AnalyticsManager::Awake() {
  if (KXManager* root = kxManager()) root->set_analyticsManager(this);
  // Session keys differ between devices even for runs of the same seed.
  const std::string& deviceKey = KXPlatform::Current().device().deviceKey;
  // Seeded here because Start opens the first session, and its key is already drawn from this
  // generator.
  _guidRandom.seed(tb::Engine::Current().seed() ^ std::hash<std::string>{}(deviceKey));
}

// The order matters: the device and app fields must be in place before the session opens, because
// SessionEnd posts them together with it. A field whose manager or config is absent stays empty or
// unset, and the report is still sent.
void AnalyticsManager::Start() {
  KXPlatform& platform = KXPlatform::Current();
  const KXDeviceInfo& device = platform.device();
  KXManager* root = kxManager();
  RequestManager* requests = root ? root->requestManager() : nullptr;
  _appData.device_key = device.deviceKey;
  _appData.device_platform = RequestManager::GetDevicePlatform();
  _appData.device_advertising_id = requests ? requests->GetAdvertisingId() : std::string();
  _appData.device_model = device.model;
  _appData.device_os_version = device.osVersion;
  _appData.device_memory_size = device.memoryMb;
  _appData.device_processor_count = device.processorCount;
  _appData.device_processor_frequency = device.processorFrequency;
  _appData.device_processor_type = device.processorType;
  if (root && root->kxConfig) _appData.game_key = root->kxConfig->gameKxId;
  _appData.game_version = device.gameVersion;
  _appData.game_ab_testing = requests ? requests->GetGameAbTesting() : std::string();
  _appData.sdk_version = KXConfig::VERSION;
  SessionStart();
  // Until this is set, OnApplicationFocus ignores focus changes, so no session is ended or
  // restarted before the fields above are filled.
  _onStart = true;
  SendUndelivered();
}

void AnalyticsManager::Update() {
  const float dt = tb::Time::unscaledDeltaTime();
  // The first 10 frames count as loading and stay out of the frame rates. One frame of 3 s and
  // nine of 0.1 s give 3.9 s, reported as a time_load of 4.
  if (_timeNb < TIME_LOAD_NB) {
    _timeLoad += dt;
    ++_timeNb;
    return;
  }
  KXManager* root = kxManager();
  AdsManager* ads = root ? root->adsManager() : nullptr;
  // Each later frame goes to exactly one pair of counters. Without an ads manager it counts as a
  // frame without ads.
  if (ads && ads->IsInterstitialOrRewardedVisible()) {
    _fpsAdsTime += dt;
    ++_fpsAdsNb;
  } else {
    _fpsNoAdsTime += dt;
    ++_fpsNoAdsNb;
  }
}

// Losing focus closes and posts the session; coming back opens a new one, unless an event in
// between already made GetSession open it.
void AnalyticsManager::OnApplicationFocus(bool focused) {
  if (!_onStart) return;
  if (!focused) {
    SessionEnd();
    pauseTime = tb::Clock::UtcNow();
    _paused = true;
    return;
  }
  // A focus gain with no loss before it changes nothing, so repeated gains take no time out of the
  // counters.
  if (!_paused) return;
  _paused = false;
  SessionStart();
  // The first frame back spans the time away: take it out, never below nothing.
  const double away = std::max<double>(0, static_cast<double>(tb::Clock::UtcNow() - pauseTime) / tb::kTicksPerSecond);
  _fpsNoAdsTime = static_cast<float>(std::max<double>(0, _fpsNoAdsTime - away));
  _fpsNoAdsNb = std::max(0, _fpsNoAdsNb - 1);
}

// SessionEnd comes first so that its post is among those FinishAtQuit waits for. If the session
// already ended with the loss of focus, nothing new is posted, but a post still running gets its
// wait.
void AnalyticsManager::OnApplicationQuit() {
  BaseManager::OnApplicationQuit();
  SessionEnd();
  // Nothing polls after quit: without this wait the report never leaves.
  KXManager* root = kxManager();
  if (RequestManager* requests = root ? root->requestManager() : nullptr) requests->FinishAtQuit();
}

void AnalyticsManager::Post(const std::string& url, const std::string& document) {
  KXManager* root = kxManager();
  RequestManager* requests = root ? root->requestManager() : nullptr;
  if (!requests) return;
  if (url.empty()) {
    requests->SendPost(url, document);  // logs that nothing is sent; there is nowhere to send it later either
    return;
  }
  // The callback holds its own copy of the document, since the answer can come after this call has
  // returned and the session is gone. An answer without a value counts as not delivered.
  const tb::Callback<bool> done(this, [this, document](bool delivered) {
    if (!delivered) KeepUndelivered(document);
  });
  requests->SendPost(url, document, [done](const std::optional<std::string>& answer) { done(answer.has_value()); });
}

void AnalyticsManager::SendUndelivered() {
  KXManager* root = kxManager();
  RequestManager* requests = root ? root->requestManager() : nullptr;
  const std::string url = GetUrlEmpty("session");
  if (!requests || url.empty()) return;
  const auto path = tb::DataFolder::PathOf(kUndeliveredFileName);
  tb::FileRead read = tb::ReadWholeFile(path, kMaxUndeliveredBytes);
  // No file is the usual case: no report is waiting, so there is nothing to log or delete.
  if (read.status == tb::FileRead::Status::Missing) return;
  const auto text = reinterpret_cast<const char*>(read.bytes.data());
  const std::string document = read.ok() ? std::string(text, read.bytes.size()) : std::string();
  // The parse is told not to throw, so broken text yields a value that is not an object. Such a
  // file is deleted, as is one that could not be read, so it does not come up again at every
  // start.
  if (!read.ok() || !tb::Json::parse(document, nullptr, false).is_object()) {
    tb::LogWarning("[Fernloom - Request] " + tb::Printable(path.string(), 200) +
                   " is no report that can be sent; removed" + (read.error.empty() ? "" : ": " + read.error));
    tb::DeleteFile(path);
    return;
  }
  // Example: the kept report A is on its way when session B fails to post. KeepUndelivered puts B
  // in the file and clears this flag, so A's success no longer deletes the file and B waits for
  // the next start. If A itself fails, the file simply stays.
  _undeliveredSent = true;
  const tb::Callback<bool> done(this, [this, path](bool delivered) {
    // Removed only while it still holds what was sent.
    if (delivered && _undeliveredSent) tb::DeleteFile(path);
    _undeliveredSent = false;
  });
  requests->SendPost(url, document, [done](const std::optional<std::string>& answer) { done(answer.has_value()); });
}

void AnalyticsManager::KeepUndelivered(const std::string& document) {
  _undeliveredSent = false;
  tb::WriteFileAtomic(tb::DataFolder::PathOf(kUndeliveredFileName), document);
}

// The reference points into _appData and dies when SessionEnd resets the session, so fetch it anew
// for each use.
SessionData& AnalyticsManager::GetSession() {
  if (!_appData.session) {
    SessionData s;
    _sessionPlaytime = tb::Time::unscaledTimeAsDouble();
    s.key = CreateGUIDV4();
    const KXDeviceInfo& device = KXPlatform::Current().device();
    s.bundleID = device.bundleId;
    s.mmp = GetMMP();
    s.mediation = "APPLOVIN";
    s.installerName = device.installerName;
    s.subplatform = "Google";
    _appData.session = std::move(s);
  }
  KXManager* root = kxManager();
  // Refreshed on every call, not only at creation, so attribution data that arrives during the
  // session still gets into the report.
  if (MmpManagerBase* mmp = root ? root->mmpManager() : nullptr) _appData.session->tenjin = mmp->tenjinData();
  return *_appData.session;
}

void AnalyticsManager::SessionStart() {
  if (!_appData.session) {
    GetSession();
    DebugSession();
  }
}

// Without an open session this returns at once, so a quit after a loss of focus does not post a
// second report.
void AnalyticsManager::SessionEnd() {
  if (!_appData.session) return;
  KXManager* root = kxManager();
  RequestManager* requests = root ? root->requestManager() : nullptr;
  KXDataManager* data = root ? root->dataManager() : nullptr;
  // Read again so the report carries the id as it is known now, not as it was in Start.
  _appData.device_advertising_id = requests ? requests->GetAdvertisingId() : std::string();
  SessionData& s = GetSession();
  s.is_first = data && data->GetPlayerLaunchCount() == 1;
  s.is_consent_flow_shown = false;
  s.consent_flow_status = 0;
  s.playtime = GetPlaytime(_sessionPlaytime);
  s.time_load = RoundEven(_timeLoad);
  s.time_ads = RoundEven(_fpsAdsTime);
  s.time_no_ads = RoundEven(_fpsNoAdsTime);
  s.fps = static_cast<long long>(GetFps());
  s.fps_ads = static_cast<long long>(GetFpsAds());
  s.fps_no_ads = static_cast<long long>(GetFpsNoAds());
  s.app_tracking_status = "";
  // A game still running gets its time up to now, and its status stays START.
  if (!s.games.empty() && s.games.back().playtime == 0) s.games.back().playtime = GetPlaytime(_gamePlaytime);
  // The document is built from _appData, so this must come after the totals are set and before the
  // session is reset.
  Post(GetUrlEmpty("session"), GetAppJson());
  DebugSession();
  _appData.session.reset();
  // A game does not carry over into the next session. Were this left true, OnGameFinished would
  // take the last element of a new, empty games list.
  _gameOpen = false;
}

void AnalyticsManager::OnGameStarted(int level) {
  SessionData& s = GetSession();
  // A game that was never finished is closed with its time so far; it keeps the status START and
  // its place in nb_start.
  if (_gameOpen && !s.games.empty()) s.games.back().playtime = GetPlaytime(_gamePlaytime);
  GameData game;
  game.level = level;
  s.games.push_back(game);
  _gameOpen = true;
  _gamePlaytime = tb::Time::unscaledTimeAsDouble();
  // Counts games started but not finished, since OnGameFinished takes one off again. Three starts,
  // one win and one loss leave nb_start, nb_win and nb_lose at 1 each.
  ++s.nb_start;
  DebugSession();
}

void AnalyticsManager::OnGameFinished(bool win, const std::string& data) {
  // While _gameOpen is true, the current session has at least one game, the last of which is the
  // open one. A finish without a start, or after the session ended, is dropped.
  if (!_gameOpen) return;
  SessionData& s = GetSession();
  GameData& game = s.games.back();
  game.data = data;
  game.playtime = GetPlaytime(_gamePlaytime);
  --s.nb_start;
  if (win) {
    game.status = "WIN";
    ++s.nb_win;
  } else {
    game.status = "LOSE";
    ++s.nb_lose;
  }
  _gameOpen = false;
  DebugSession();
}

// A name not seen before starts at 0, so the first call stores the amount itself.
void AnalyticsManager::AddEvent(const std::string& key, int amount) { GetSession().events[key] += amount; }

void AnalyticsManager::AddCustomEvent(int key, int amount) {
  if (key < 0 || key > 63) {
    tb::LogError(
        "[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please have it between 0 "
        "and 63 included");
    return;
  }
  // Key 5 is counted as custom_event_5; 63 is still accepted, while 64 is logged and dropped.
  AddEvent("custom_event_" + std::to_string(key), amount);
}

// Does not open a session: with none open, the session member is written as null. GetSessionJson
// does open one.
std::string AnalyticsManager::GetAppJson() { return tb::Json(_appData).dump(); }

std::string AnalyticsManager::GetSessionJson() { return tb::Json(GetSession()).dump(4); }

void AnalyticsManager::DebugSession() {
  // The session names the device: it is logged only where logs stay on the developer's machine.
  if (SHOW_DEBUG && KXManager::IsTestBuild() && _appData.session)
    tb::LogInfo("DebugSession " + tb::Json(*_appData.session).dump(4));
}

std::string AnalyticsManager::GetMMP() const {
  KXManager* root = kxManager();
  return root && root->kxConfig && root->kxConfig->MmpTenjin ? "TENJIN" : "";
}

// Taken from the summed frames and times, not as the mean of the two rates: 600 frames in 10 s and
// 30 in 2 s give 630 / 12 = 52.5, so 52.
float AnalyticsManager::GetFps() const { return Rate(_fpsNoAdsNb + _fpsAdsNb, _fpsNoAdsTime + _fpsAdsTime); }
float AnalyticsManager::GetFpsNoAds() const { return Rate(_fpsNoAdsNb, _fpsNoAdsTime); }
float AnalyticsManager::GetFpsAds() const { return Rate(_fpsAdsNb, _fpsAdsTime); }

// Fractions of a millisecond are cut off: from 10.0 to 12.3456 gives 2345. A time t in the future
// gives 0.
long long AnalyticsManager::GetPlaytime(double t) {
  return static_cast<long long>(std::max(0.0, tb::Time::unscaledTimeAsDouble() - t) * 1000.0);
}

std::string AnalyticsManager::GetUrlEmpty(const std::string& action) const {
  KXManager* root = kxManager();
  RequestManager* requests = root ? root->requestManager() : nullptr;
  return requests ? requests->GetUrlEmpty("analytics/" + action) : std::string();
}

// Takes 128 random bits, then overwrites the version and variant bits. Low bits ABCD of hi become
// 4BCD, and top bits FFFF of lo become BFFF.
std::string AnalyticsManager::CreateGUIDV4() {
  std::uint64_t hi = _guidRandom(), lo = _guidRandom();
  hi = (hi & ~0xF000ull) | 0x4000ull;                  // version 4
  lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);  // variant 10
  // Holds 32 hex digits, 4 dashes and the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}
