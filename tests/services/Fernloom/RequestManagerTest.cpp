// The kit's posts: address from the settings, the JSON header, one finished
// request handed to its callback per frame, null for a failure.
#include <gtest/gtest.h>

#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/RequestManager.h"
#include "tests/services/Fernloom/KitTestSupport.h"

namespace {

class RequestManagerTest : public kittest::KitFixture {
 protected:
  // The base fixture's constructor has already run here, so the root boots with the test addresses
  // and the scripted client in place.
  RequestManagerTest() { requests = Boot()->requestManager(); }
  RequestManager* requests = nullptr;
};

TEST_F(RequestManagerTest, AddressesAreTheConfiguredBaseWithTheApiVersion) {
  EXPECT_EQ(requests->GetUrlEmpty("analytics/session"), "https://kit.test/v6/analytics/session");
  requests->DEV_MODE = true;
  EXPECT_EQ(requests->GetUrlEmpty("analytics/session"), "http://127.0.0.1:9/v6/analytics/session");
  EXPECT_EQ(requests->GetUrlEmptyStatic("analytics/session", true), "https://kit.test/v6/analytics/session");
  engine.System<KXPlatform>().settings = KXSettings();
  EXPECT_EQ(requests->GetUrlEmpty("analytics/session"), "");
}

TEST_F(RequestManagerTest, APostCarriesItsBodyAsJson) {
  requests->SendPost("https://kit.test/v6/x", "{\"a\":1}");
  ASSERT_EQ(http->requests.size(), 1u);
  EXPECT_EQ(http->requests[0].url, "https://kit.test/v6/x");
  EXPECT_EQ(http->requests[0].body, "{\"a\":1}");
  EXPECT_EQ(http->requests[0].headers, (IHttpClient::Headers{{"Content-Type", "application/json"}}));
}

// Three posts are finished together before one step, so any batching would show. The first step
// delivers "zero", the next two one failure each. Both kinds of failure reach the callback as an
// empty optional, which the lambda records as "null".
TEST_F(RequestManagerTest, AtMostOneFinishedRequestIsHandledPerFrame) {
  std::vector<std::string> answers;
  for (int i = 0; i < 3; ++i)
    requests->SendPost(
        "https://kit.test/v6/" + std::to_string(i), "{}",
        [&answers](const std::optional<std::string>& text) { answers.push_back(text.value_or("null")); });
  engine.Step(1.0 / 64);
  EXPECT_TRUE(answers.empty());  // nothing finished yet
  http->Finish(0, HttpResult::Kind::Success, "zero");
  http->Finish(1, HttpResult::Kind::ProtocolError);
  http->Finish(2, HttpResult::Kind::ConnectionError);
  engine.Step(1.0 / 64);
  EXPECT_EQ(answers, std::vector<std::string>{"zero"});
  engine.Step(1.0 / 64);
  engine.Step(1.0 / 64);
  EXPECT_EQ(answers, (std::vector<std::string>{"zero", "null", "null"}));
  EXPECT_EQ(requests->pendingRequests(), 0u);
}

// The callback has to run inside SendPost: no frame is stepped before the check. The flag turns
// true only if the text is absent, so a call with some text would fail the test too.
TEST_F(RequestManagerTest, WithoutAnAddressNothingIsSentAndTheCallerHearsNull) {
  bool called = false;
  requests->SendPost("", "{}", [&called](const std::optional<std::string>& text) { called = !text.has_value(); });
  EXPECT_TRUE(called);
  EXPECT_TRUE(http->requests.empty());
}

// The id is set after the root has booted, so one frame must be enough for the kit to notice and
// store it.
TEST_F(RequestManagerTest, ThePlatformsAdvertisingIdIsStoredWhenItHasOne) {
  engine.System<KXPlatform>().advertisingId = "ad-id";
  engine.Step(1.0 / 64);
  EXPECT_EQ(KXManager::instance()->dataManager()->GetAdvertisingId(), "ad-id");
  EXPECT_EQ(requests->GetDeviceAdvertisingId(), "ad-id");
  EXPECT_EQ(RequestManager::GetDevicePlatform(), 2);
}

}  // namespace
