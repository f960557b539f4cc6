// The publisher kit's cost per frame: its root alone on an empty scene, idle,
// and with a session report in flight to a loopback server that never answers
// (one non-blocking libcurl poll per frame).
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "services/Fernloom/AnalyticsManager.h"
#include "services/Fernloom/KXBootstrapper.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "services/Fernloom/RequestManager.h"
#include "tests/services/Fernloom/LoopbackHttpServer.h"

namespace {

void KitFrame(benchmark::State& state, bool inFlight) {
  tb::LogCapture quiet;
  // The kit's preferences stay out of the user's data folder.
  const auto folder = std::filesystem::temp_directory_path() / "tb-kit-bench";
  tb::DataFolder::SetOverride(folder);
  tb::Prefs::Unload();
  tb::Engine engine;
  KXPlatform& platform = engine.System<KXPlatform>();
  KXDeviceInfo device;
  device.deviceKey = "bench";
  platform.set_device(device);
  kittest::LoopbackHttpServer server({200, "", 0, true});
  platform.settings.Set(KXSettings::kUrlProd, server.Url("/v"));
  KXBootstrapper::ExecuteKXManager();
  engine.Step(1.0 / 60);  // Start
  RequestManager* requests = KXManager::instance()->requestManager();
  if (inFlight) KXManager::instance()->analyticsManager()->SessionEnd();
  for (auto _ : state) engine.Step(1.0 / 60);
  state.counters["in_flight"] = static_cast<double>(requests->pendingRequests());
  tb::Prefs::Unload();
  tb::DataFolder::SetOverride({});
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

void BM_KitFrameIdle(benchmark::State& state) { KitFrame(state, false); }
BENCHMARK(BM_KitFrameIdle);

void BM_KitFrameRequestInFlight(benchmark::State& state) { KitFrame(state, true); }
BENCHMARK(BM_KitFrameRequestInFlight);

}  // namespace
