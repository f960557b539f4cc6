// The kit's HTTP posts to the publisher's server. Requests run in the
// platform's HTTP client; each frame the manager polls them and hands at
// most one finished request to its callback: the response text, or null on
// a connection error or an HTTP failure status. The base addresses are
// installation settings, never compiled in; without one nothing is posted.
// Registers on the root as requestManager.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/Fernloom/BaseManager.h"
#include "services/Fernloom/IHttpClient.h"

class RequestManager : public BaseManager {
 public:
  static constexpr int kExecutionOrder = -15;
  static constexpr int VERSION = 6;
  enum class e_Platforms : int { None = 0, Ios = 1, Android = 2 };
  // The response text; nullopt on failure.
  using OnComplete = std::function<void(const std::optional<std::string>&)>;

  // Use the development server (not the production one) for kit requests.
  bool DEV_MODE = false;
  // At quit: how long (real time) the requests still running may take.
  double quitWaitSeconds = 2.0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SendPost(const std::string& uri, const std::string& data, OnComplete action = {});
  std::string GetUrlEmpty(const std::string& path) const { return GetUrlEmptyStatic(path, false); }
  // URL_PROD + VERSION + "/" + path (URL_DEV in dev mode, unless prod); "" without a configured base.
  std::string GetUrlEmptyStatic(const std::string& path, bool prod) const;

  static e_Platforms GetPlatform() { return e_Platforms::Android; }
  static int GetDevicePlatform() { return static_cast<int>(GetPlatform()); }
  std::string GetAdvertisingId() const;
  std::string GetDeviceAdvertisingId() const { return GetAdvertisingId(); }
  std::string GetDeviceKey() const;
  std::string GetGameKey() const;
  std::string GetGameVersion() const;
  std::string GetGameAbTesting() const;
  // "[Fernloom - Request]" + message, when request logging is on.
  void DebugLog(const std::string& message) const;

  std::size_t pendingRequests() const { return _requests.size(); }
  // At quit, when nothing polls any more: polls until every request has
  // finished or quitWaitSeconds have passed, handing each finished one to its
  // callback; the ones still running then are cancelled and hear null.
  void FinishAtQuit();

 private:
  struct Pending {
    IHttpClient::RequestId id;
    std::string uri;
    OnComplete action;
  };
  // Hands the first finished request to its callback; false when none has finished.
  bool CompleteOne(IHttpClient& http);
  std::vector<Pending> _requests;  // in start order
};
