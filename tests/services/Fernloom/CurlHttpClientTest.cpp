// The HTTP client against a loopback server of the test's own: success, an
// HTTP failure status, a refused connection, a time-out and a slow answer;
// transfers move only when polled.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "services/Fernloom/CurlHttpClient.h"
#include "tests/services/Fernloom/LoopbackHttpServer.h"

namespace {

using kittest::LoopbackHttpServer;

// Polls until the request is done (or a generous real-time bound passes).
HttpResult PollUntilDone(CurlHttpClient& client, IHttpClient::RequestId id) {
  // The steady clock does not jump when the system time is set. If the bound runs out, the
  // caller's check of the result fails and the test does not hang.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!client.IsDone(id) && std::chrono::steady_clock::now() < end) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return client.Take(id);
}

// The status is 0 where no HTTP answer arrives, and the body is compared for a success alone.
struct Case {
  const char* name;
  std::optional<LoopbackHttpServer::Reply> reply;  // none: nothing listens
  long timeoutMs;
  HttpResult::Kind kind;
  long status;
  const char* body;
};

class CurlHttpClientTest : public ::testing::TestWithParam<Case> {};

TEST_P(CurlHttpClientTest, APostEndsAsTheServerAnswers) {
  const Case c = GetParam();
  // Declared before the client and so destroyed after it: the server is still there while the
  // client lets go of its connections.
  std::optional<LoopbackHttpServer> server;
  if (c.reply) server.emplace(*c.reply);
  CurlHttpClient client;
  client.timeoutMs = c.timeoutMs;
  const std::string url = server ? server->Url("/v6/analytics/session") : LoopbackHttpServer::RefusingUrl();
  const auto id = client.Post(url, "{\"a\":1}", {{"Content-Type", "application/json"}});
  // An id of 0 would mean that no request was made. A refused address still gets a real id, and
  // its failure comes as a result.
  ASSERT_NE(id, 0u);
  EXPECT_FALSE(client.IsDone(id));  // nothing moves before a poll
  const HttpResult result = PollUntilDone(client, id);
  EXPECT_EQ(result.kind, c.kind);
  EXPECT_EQ(result.status, c.status);
  if (c.kind == HttpResult::Kind::Success) {
    EXPECT_EQ(result.body, c.body);
  } else {
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_EQ(client.running(), 0u);
  // A request that timed out is left out here, since its case is about the client giving up and
  // not about what the server had received by then.
  if (server && c.kind != HttpResult::Kind::ConnectionError) {
    const auto requests = server->Requests();
    // Exactly one request, also after status 500: the client does not try again by itself.
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 matches at the very start or not at all. The checks after it look for
    // the header and for the body right behind the blank line.
    EXPECT_EQ(requests[0].rfind("POST /v6/analytics/session HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[0].find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(requests[0].find("\r\n\r\n{\"a\":1}"), std::string::npos);
  }
}

// TimeOut and Slow belong together: a server that never answers is given up after 200 ms, while an
// answer 300 ms late is still a success within 5000 ms. The names become part of the test names,
// where GoogleTest wants letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, CurlHttpClientTest,
    ::testing::Values(
        Case{"Success", LoopbackHttpServer::Reply{}, 5000, HttpResult::Kind::Success, 200, "{\"ok\":true}"},
        Case{"ErrorStatus", LoopbackHttpServer::Reply{500, "down", 0, false}, 5000, HttpResult::Kind::ProtocolError,
             500, ""},
        Case{"Refused", std::nullopt, 5000, HttpResult::Kind::ConnectionError, 0, ""},
        Case{"TimeOut", LoopbackHttpServer::Reply{200, "", 0, true}, 200, HttpResult::Kind::ConnectionError, 0, ""},
        Case{"Slow", LoopbackHttpServer::Reply{200, "late", 300, false}, 5000, HttpResult::Kind::Success, 200, "late"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// libcurl can also read local files through file addresses, so the client has to limit the schemes
// itself.
TEST(CurlHttpClient, OnlyHttpAndHttpsAddressesAreFetched) {
  CurlHttpClient client;
  const auto id = client.Post("file:///etc/hostname", "", {});
  ASSERT_NE(id, 0u);
  EXPECT_EQ(PollUntilDone(client, id).kind, HttpResult::Kind::ConnectionError);
}

TEST(CurlHttpClient, PlainHttpGoesOnlyToALoopbackAddress) {
  struct Case {
    const char* url;
    bool refused;
  };
  // Refused ones fail before any connection; none of these names or addresses is ever reached.
  const Case cases[] = {
      {"http://kit.test/v6/analytics/session", true},
      {"http://localhost/v6/analytics/session", true},  // a name, which a resolver could point anywhere
      {"http://128.0.0.1/v6/analytics/session", true},
      {"http://[::2]/v6/analytics/session", true},
      {"ftp://127.0.0.1/x", true},
      {"not an address", true},
      {"http://127.0.0.1:9/v6/analytics/session", false},
      {"http://127.255.0.1:9/v6/analytics/session", false},
      {"http://[::1]:9/v6/analytics/session", false},
      {"https://kit.test/v6/analytics/session", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    CurlHttpClient client;
    const auto id = client.Post(c.url, "{}", {});
    ASSERT_NE(id, 0u);
    // An accepted request is just not done yet. It is never polled, so it connects nowhere before
    // the client goes.
    EXPECT_EQ(client.IsDone(id), c.refused) << "refused at once, before any poll";
    if (c.refused) {
      const HttpResult result = client.Take(id);
      EXPECT_EQ(result.kind, HttpResult::Kind::ConnectionError);
      EXPECT_NE(result.error.find("loopback"), std::string::npos) << result.error;
    }
  }
}

TEST(CurlHttpClient, ACancelledRequestIsForgotten) {
  // This server never answers, so the request is surely still running when it is cancelled.
  LoopbackHttpServer server({200, "", 0, true});
  CurlHttpClient client;
  const auto id = client.Post(server.Url(), "x", {});
  client.Poll();
  client.Cancel(id);
  EXPECT_EQ(client.running(), 0u);
  // A cancelled id gives InProgress and no error, so cancelling never looks like a failed
  // transfer.
  EXPECT_EQ(client.Take(id).kind, HttpResult::Kind::InProgress);
}

}  // namespace
