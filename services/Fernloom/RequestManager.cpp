/*
 * Sends JSON posts and keeps each started one in _requests until it ends. SendPost starts a
 * request, Update polls the client and CompleteOne removes a finished entry and runs its callback
 * on the same call stack. FinishAtQuit does the polling itself, because it blocks until the list
 * is empty or the time is up. The getters read the platform, the configuration or a sibling
 * manager, and those that need the root give an empty string without it.
 */
#include "services/Fernloom/RequestManager.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "services/Fernloom/ABTestingManagerBase.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"

REGISTER_COMPONENT(RequestManager);

void RequestManager::Awake() {
  if (KXManager* root = kxManager()) root->set_requestManager(this);
}

void RequestManager::Start() {
  const std::string id = KXPlatform::Current().advertisingId;
  if (id.empty()) return;
  if (KXManager* root = kxManager())
    if (KXDataManager* data = root->dataManager()) data->SetAdvertisingId(id);
}

// The base must end with its own slash, as none is added before the version: path "session" gives
// the base followed by "6/session". With prod true the production base is used even in DEV_MODE.
std::string RequestManager::GetUrlEmptyStatic(const std::string& path, bool prod) const {
  const KXSettings& settings = KXPlatform::Current().settings;
  const std::string base = settings.Get(DEV_MODE && !prod ? KXSettings::kUrlDev : KXSettings::kUrlProd);
  if (base.empty()) return {};
  return base + std::to_string(VERSION) + "/" + path;
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, OnComplete action) {
  if (uri.empty()) {
    DebugLog("[POST] no server address is configured; nothing sent");
    if (action) action(std::nullopt);
    return;
  }
  IHttpClient& http = *KXPlatform::Current().http;
  const IHttpClient::RequestId id = http.Post(uri, data, {{"Content-Type", "application/json"}});
  DebugLog("[POST] " + uri + " = " + data);
  // Id 0 means the client did not start the request, so the callback hears null before SendPost
  // returns.
  if (id == 0) {
    DebugLog("[POST][ERROR] " + uri + " could not be started");
    if (action) action(std::nullopt);
    return;
  }
  // Requests without a callback are remembered too, so that the client can let them go once done.
  _requests.push_back({id, uri, std::move(action)});
}

void RequestManager::Update() {
  if (_requests.empty()) return;
  IHttpClient& http = *KXPlatform::Current().http;
  http.Poll();
  CompleteOne(http);  // one finished request per frame
}

bool RequestManager::CompleteOne(IHttpClient& http) {
  for (auto it = _requests.begin(); it != _requests.end(); ++it) {
    if (!http.IsDone(it->id)) continue;
    // Taken out of the list before the callback runs: the callback may call SendPost, whose
    // push_back would invalidate the iterator.
    Pending done = std::move(*it);
    _requests.erase(it);
    HttpResult result = http.Take(done.id);
    if (result.kind == HttpResult::Kind::Success) {
      if (done.action) done.action(std::move(result.body));
    } else {
      DebugLog("[HttpRequest][ERROR] " + done.uri + " " + result.error);
      if (done.action) done.action(std::nullopt);
    }
    return true;
  }
  return false;
}

void RequestManager::FinishAtQuit() {
  IHttpClient& http = *KXPlatform::Current().http;
  // A negative quitWaitSeconds counts as 0, which still allows one round of polling.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(0.0, quitWaitSeconds));
  while (!_requests.empty()) {
    http.Poll();
    // Takes all that have finished, unlike Update. A callback that posts again extends the list,
    // but the deadline stays the same.
    while (CompleteOne(http)) {
    }
    if (_requests.empty() || std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::vector<Pending> unfinished;
  // Swapped out so that a callback that posts here does not change the vector being walked.
  unfinished.swap(_requests);
  for (Pending& p : unfinished) {
    http.Cancel(p.id);
    DebugLog("[HttpRequest][ERROR] " + p.uri + " still running at quit; cancelled");
    if (p.action) p.action(std::nullopt);
  }
}

std::string RequestManager::GetAdvertisingId() const {
  KXManager* root = kxManager();
  KXDataManager* data = root ? root->dataManager() : nullptr;
  return data ? data->GetAdvertisingId() : std::string();
}

std::string RequestManager::GetDeviceKey() const { return KXPlatform::Current().device().deviceKey; }

std::string RequestManager::GetGameKey() const {
  KXManager* root = kxManager();
  return root && root->kxConfig ? root->kxConfig->gameKxId : std::string();
}

std::string RequestManager::GetGameVersion() const { return KXPlatform::Current().device().gameVersion; }

std::string RequestManager::GetGameAbTesting() const {
  KXManager* root = kxManager();
  ABTestingManagerBase* ab = root ? root->abTestingManager() : nullptr;
  return ab ? ab->GetPlayerSample() : std::string();
}

void RequestManager::DebugLog(const std::string& message) const {
  KXManager* root = kxManager();
  if (root && root->kxConfig && root->kxConfig->HasLog(KXLogCategories::FLRequests))
    tb::LogInfo("[Fernloom - Request]" + message);
}
