// The HTTP requests of the kit: a POST with a raw body and headers, polled
// from the frame loop, never blocking it. Each request is known by its id
// until its result is taken.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct HttpResult {
  enum class Kind {
    InProgress,
    Success,
    ConnectionError,  // no answer: refused, unreachable, timed out, certificate refused
    ProtocolError,    // an HTTP failure status (400 and above)
  };
  Kind kind = Kind::InProgress;
  long status = 0;
  std::string body;
  std::string error;
};

class IHttpClient {
 public:
  using RequestId = std::uint64_t;
  using Headers = std::vector<std::pair<std::string, std::string>>;

  virtual ~IHttpClient() = default;
  // 0 when the request could not even be started.
  virtual RequestId Post(const std::string& url, const std::string& body, const Headers& headers) = 0;
  // Moves every transfer on as far as it can without waiting.
  virtual void Poll() = 0;
  virtual bool IsDone(RequestId id) const = 0;
  // The finished request's result, forgetting it; InProgress while it runs.
  virtual HttpResult Take(RequestId id) = 0;
  // Stops and forgets a request.
  virtual void Cancel(RequestId id) = 0;
};
