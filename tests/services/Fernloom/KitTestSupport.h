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
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace kittest {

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

class KitFixture : public ::testing::Test {
 protected:
  KitFixture() {
    tb::Prefs::Unload();
    tb::Prefs::DeleteAll();
    KXPlatform& platform = engine.System<KXPlatform>();
    platform.testBuild = true;
    auto recorder = std::make_unique<RecordingAppAnalytics>();
    analytics = recorder.get();
    platform.appAnalytics = std::move(recorder);
    KXDeviceInfo device;
    device.deviceKey = "device-key";
    platform.set_device(device);
  }
  ~KitFixture() override { tb::Prefs::Unload(); }

  // The kit's root from its template, with recording attribution managers.
  KXManager* Boot() {
    KXBootstrapper::ExecuteKXManager();
    KXManager* root = KXManager::instance();
    if (root) mmp = root->object()->AddComponent<RecordingMmp>();
    return root;
  }

  archivetest::ArchiveEnvironment data;
  tb::testing::CheckedEngine engine;
  RecordingAppAnalytics* analytics = nullptr;
  RecordingMmp* mmp = nullptr;
};

}  // namespace kittest
