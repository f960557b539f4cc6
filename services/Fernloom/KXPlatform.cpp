/*
 * Creates the default implementations the kit runs on and takes the build type from NDEBUG.
 */
#include "services/Fernloom/KXPlatform.h"

#include "services/Fernloom/CurlHttpClient.h"

namespace {
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif
}  // namespace

KXPlatform::KXPlatform()
    : mediation(std::make_unique<IMediationSdk>()),
      headerBidding(std::make_unique<IHeaderBiddingSdk>()),
      appAnalytics(std::make_unique<IAppAnalyticsSdk>()),
      urlOpener(std::make_unique<IUrlOpener>()),
      http(std::make_unique<CurlHttpClient>()),
      settings(KXSettings::Load()),
      testBuild(kDebugBuild) {}

KXPlatform::~KXPlatform() = default;

const KXDeviceInfo& KXPlatform::device() {
  // Kept after the first call, so settings changed later do not alter the device values already
  // read.
  if (!device_) device_ = KXDeviceInfo::OfThisMachine(settings);
  return *device_;
}
