// The session report against a loopback server of the test's own, over the
// real HTTP client: a report made at quit is delivered before quit returns,
// and one that cannot be delivered is kept in one file and sent at the next
// start. Each run of the app is an engine of its own on one data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/File.h"
#include "engine/storage/Json.h"
#include "services/Fernloom/AnalyticsManager.h"
#include "services/Fernloom/CurlHttpClient.h"
#include "services/Fernloom/RequestManager.h"
#include "tests/services/Fernloom/KitTestSupport.h"
#include "tests/services/Fernloom/LoopbackHttpServer.h"

namespace {

using kittest::LoopbackHttpServer;
constexpr double kFrame = 1.0 / 64;

class SessionDeliveryTest : public ::testing::Test {
 protected:
  SessionDeliveryTest() {
    tb::Prefs::Unload();
    tb::Prefs::DeleteAll();
  }
  ~SessionDeliveryTest() override { tb::Prefs::Unload(); }

  // One run of the app with the kit's production base at `base`: its frames,
  // then quit. Returns the session key it reported.
  std::string Run(const std::string& base, int frames = 4, double quitWait = 2.0) {
    tb::testing::CheckedEngine engine;
    KXPlatform& platform = engine.System<KXPlatform>();
    platform.testBuild = true;
    platform.http = std::make_unique<CurlHttpClient>();
    platform.settings.Set(KXSettings::kUrlProd, base);
    KXDeviceInfo device;
    device.deviceKey = "device-key";
    platform.set_device(device);
    KXBootstrapper::ExecuteKXManager();
    KXManager* root = KXManager::instance();
    EXPECT_NE(root, nullptr);
    if (!root) return {};
    root->requestManager()->quitWaitSeconds = quitWait;
    engine.StepFrames(frames, kFrame);
    const std::string key = root->analyticsManager()->GetSession().key.value_or("");
    engine.Quit();
    return key;
  }
  std::optional<std::string> Kept() const {
    tb::FileRead read = tb::ReadWholeFile(data.folder() / AnalyticsManager::kUndeliveredFileName);
    if (!read.ok()) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
  }
  static std::string KeyOf(const std::string& document) {
    return tb::Json::parse(document)["session"]["key"].get<std::string>();
  }
  // The session keys of the reports the server received, in order.
  static std::vector<std::string> Received(const LoopbackHttpServer& server) {
    std::vector<std::string> keys;
    for (const std::string& r : server.Requests()) {
      EXPECT_EQ(r.rfind("POST /v6/analytics/session HTTP/1.1\r\n", 0), 0u) << r.substr(0, 80);
      keys.push_back(KeyOf(r.substr(r.find("\r\n\r\n") + 4)));
    }
    return keys;
  }

  archivetest::ArchiveEnvironment data;
};

TEST_F(SessionDeliveryTest, AReportPostedAtQuitIsDeliveredBeforeQuitReturns) {
  LoopbackHttpServer server({});
  const std::string key = Run(server.Url("/v"));
  EXPECT_EQ(Received(server), std::vector<std::string>{key});
  EXPECT_FALSE(Kept()) << "a delivered report is not kept";
}

TEST_F(SessionDeliveryTest, AnUndeliveredReportIsKeptInOneFileAndSentAtTheNextStart) {
  const std::string refusing = LoopbackHttpServer::RefusingUrl() + "v";
  const std::string first = Run(refusing);
  ASSERT_TRUE(Kept());
  EXPECT_EQ(KeyOf(*Kept()), first);
  const std::string second = Run(refusing);  // the kept one fails again, the new one too
  ASSERT_TRUE(Kept());
  EXPECT_EQ(KeyOf(*Kept()), second) << "one file, holding the latest report";

  LoopbackHttpServer server({});
  const std::string third = Run(server.Url("/v"), 16);
  EXPECT_THAT(Received(server), ::testing::UnorderedElementsAre(second, third));
  EXPECT_FALSE(Kept()) << "removed once delivered";
}

TEST_F(SessionDeliveryTest, AServerThatNeverAnswersHoldsQuitOnlyForItsBoundAndTheReportIsKept) {
  LoopbackHttpServer server({200, "", 0, true});
  const std::string key = Run(server.Url("/v"), 4, 0.2);
  ASSERT_TRUE(Kept());
  EXPECT_EQ(KeyOf(*Kept()), key);
}

TEST_F(SessionDeliveryTest, AKeptFileThatIsNoReportIsRemovedUnsent) {
  ASSERT_TRUE(tb::WriteFileAtomic(data.folder() / AnalyticsManager::kUndeliveredFileName, std::string("[1, 2")));
  LoopbackHttpServer server({});
  tb::LogCapture log;
  const std::string key = Run(server.Url("/v"));
  EXPECT_EQ(Received(server), std::vector<std::string>{key});
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "is no report that can be sent"));
  EXPECT_FALSE(Kept());
}

}  // namespace
