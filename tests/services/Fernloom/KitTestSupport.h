// Shared set-up of the kit's tests: a data folder and UTC clock of their own,
// an empty preference store, recording stand-ins for the app analytics SDK
// and the attribution managers, and the kit's root made by the bootstrapper.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "services/Fernloom/IAppAnalyticsSdk.h"
#include "services/Fernloom/KXBootstrapper.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "services/Fernloom/MmpManagerBase.h"
#include "services/Fernloom/RequestManager.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace kittest {

// Keeps the events in the order they were logged, each with its parameters. The fixture below
// gives the platform ownership and keeps a raw pointer for reading them back.
class RecordingAppAnalytics : public IAppAnalyticsSdk {
 public:
  struct Event {
    std::string name;
    Parameters parameters;
  };
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    events.push_back({name, parameters});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(e.name);
    return out;
  }
  std::vector<Event> events;
};

// Attribution managers that initialise when told to.
class RecordingMmp : public MmpManagerBase {
 public:
  // Sets the flag before the waiting actions run, so an action that asks IsInit gets true. The
  // list is swapped out first because an action may call AddOnMmpsInit: that append then goes to
  // the emptied onInit, not to the vector being walked, and waits for another Init.
  void Init() override {
    init = true;
    std::vector<tb::Callback<>> actions;
    actions.swap(onInit);
    for (auto& a : actions) a();
  }
  bool IsInit() const override { return init; }
  void SendEvent(const std::string& name) override { sent.push_back(name); }
  void AddOnMmpsInit(tb::Callback<> action) override { onInit.push_back(std::move(action)); }

  bool init = false;
  std::vector<std::string> sent;
  std::vector<tb::Callback<>> onInit;
};

// Requests that end when the test says so.
class ScriptedHttpClient : public IHttpClient {
 public:
  struct Request {
    RequestId id;
    std::string url, body;
    Headers headers;
    HttpResult result;
  };
  // Ids count up from 1, which leaves 0 free to mark a request that was taken or cancelled.
  RequestId Post(const std::string& url, const std::string& body, const Headers& headers) override {
    requests.push_back({next, url, body, headers, {}});
    return next++;
  }
  void Poll() override { ++polls; }
  bool IsDone(RequestId id) const override {
    const Request* r = Find(id);
    return r && r->result.kind != HttpResult::Kind::InProgress;
  }
  // Gives a result out once. Zeroing the id retires the request, so a second Take finds nothing
  // and returns a default result, while the entry stays in the list for the test to inspect and
  // later indexes do not shift.
  HttpResult Take(RequestId id) override {
    Request* r = Find(id);
    if (!r || r->result.kind == HttpResult::Kind::InProgress) return {};
    HttpResult out = r->result;
    r->id = 0;
    return out;
  }
  void Cancel(RequestId id) override {
    if (Request* r = Find(id)) r->id = 0;
  }
  // Takes the position in requests, not the RequestId: after one post the index is 0 and the id is
  // 1. The post must already have been made, as the index is not checked.
  void Finish(std::size_t index, HttpResult::Kind kind, std::string body = {}) {
    requests[index].result.kind = kind;
    requests[index].result.body = std::move(body);
    requests[index].result.error = kind == HttpResult::Kind::Success ? "" : "failed";
  }
  // Without the test for 0, looking up id 0 would match a retired request. The pointer holds only
  // until the next Post, which may move the vector's elements.
  Request* Find(RequestId id) {
    for (Request& r : requests)
      if (r.id == id && id != 0) return &r;
    return nullptr;
  }
  const Request* Find(RequestId id) const { return const_cast<ScriptedHttpClient*>(this)->Find(id); }

  std::vector<Request> requests;
  RequestId next = 1;
  int polls = 0;
};

class KitFixture : public ::testing::Test {
 protected:
  // The raw pointers are taken before each std::move, since the unique_ptr is null afterwards. The
  // services are in place before a test can call Boot.
  KitFixture() {
    tb::Prefs::Unload();
    tb::Prefs::DeleteAll();
    KXPlatform& platform = engine.System<KXPlatform>();
    platform.testBuild = true;
    auto recorder = std::make_unique<RecordingAppAnalytics>();
    analytics = recorder.get();
    platform.appAnalytics = std::move(recorder);
    auto scripted = std::make_unique<ScriptedHttpClient>();
    http = scripted.get();
    platform.http = std::move(scripted);
    platform.settings.Set(KXSettings::kUrlProd, "https://kit.test/v");
    platform.settings.Set(KXSettings::kUrlDev, "http://127.0.0.1:9/v");
    KXDeviceInfo device;
    device.deviceKey = "device-key";
    platform.set_device(device);
  }
  ~KitFixture() override { tb::Prefs::Unload(); }

  // The kit's root from its template, with recording attribution managers.
  KXManager* Boot() {
    KXBootstrapper::ExecuteKXManager();
    KXManager* root = KXManager::instance();
    // Stays null when the bootstrapper made no root, so mmp is only usable after a successful
    // Boot.
    if (root) mmp = root->object()->AddComponent<RecordingMmp>();
    // Scripted requests end only when the test says so: a quit need not wait for them.
    if (RequestManager* requests = root ? root->requestManager() : nullptr) requests->quitWaitSeconds = 0;
    return root;
  }

  // Declared before the engine, so it is set up first and outlives the engine when the members are
  // destroyed in reverse order.
  archivetest::ArchiveEnvironment data;
  tb::testing::CheckedEngine engine;
  RecordingAppAnalytics* analytics = nullptr;
  RecordingMmp* mmp = nullptr;
  ScriptedHttpClient* http = nullptr;
};

}  // namespace kittest
