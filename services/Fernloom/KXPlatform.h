// What the kit runs on, per engine: the outside SDKs behind our interfaces,
// the device, the installation settings and the build type. Production
// stand-ins by default (no SDKs, a browser that logs); tests install
// scripted or recording ones before the kit's root is created:
//   tb::Engine::Current().System<KXPlatform>().appAnalytics = std::make_unique<Recorder>();
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "services/Fernloom/IAppAnalyticsSdk.h"
#include "services/Fernloom/IAppEventsSdk.h"
#include "services/Fernloom/IAttributionSdk.h"
#include "services/Fernloom/IHeaderBiddingSdk.h"
#include "services/Fernloom/IHttpClient.h"
#include "services/Fernloom/IMediationSdk.h"
#include "services/Fernloom/IUrlOpener.h"
#include "services/Fernloom/KXDeviceInfo.h"
#include "services/Fernloom/KXSettings.h"

class KXPlatform : public tb::EngineSystem {
 public:
  static constexpr tb::SystemOrder kOrder = tb::SystemOrder::Devices;

  KXPlatform();
  ~KXPlatform() override;

  // The current engine's.
  static KXPlatform& Current() { return tb::Engine::Current().System<KXPlatform>(); }

  std::unique_ptr<IMediationSdk> mediation;
  std::unique_ptr<IHeaderBiddingSdk> headerBidding;
  std::unique_ptr<IAppAnalyticsSdk> appAnalytics;
  std::unique_ptr<IAttributionSdk> attribution = std::make_unique<IAttributionSdk>();
  std::unique_ptr<IAppEventsSdk> appEvents = std::make_unique<IAppEventsSdk>();
  std::unique_ptr<IUrlOpener> urlOpener;
  std::unique_ptr<IHttpClient> http;
  // The platform's advertising identifier; this platform has none ("").
  std::string advertisingId;
  KXSettings settings;
  // A test build logs what release builds keep quiet: the kit's log
  // categories, the A/B log and the posted documents. Debug builds are test builds.
  bool testBuild;

  // Read from this machine on first use unless set.
  const KXDeviceInfo& device();
  void set_device(KXDeviceInfo info) { device_ = std::move(info); }

 private:
  std::optional<KXDeviceInfo> device_;
};
