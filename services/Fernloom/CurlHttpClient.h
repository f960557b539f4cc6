// HTTP over libcurl's multi interface: transfers move on only when polled
// (once a frame), so no thread is started and no call blocks. HTTPS peers
// and host names are verified; only https addresses are accepted, and plain
// http only to a loopback address (127.0.0.0/8, ::1); redirects are not
// followed. A refused address fails at once as a connection error.
#pragma once

#include <map>
#include <memory>

#include "services/Fernloom/IHttpClient.h"

class CurlHttpClient : public IHttpClient {
 public:
  static constexpr long kDefaultTimeoutMs = 30'000;

  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId Post(const std::string& url, const std::string& body, const Headers& headers) override;
  void Poll() override;
  bool IsDone(RequestId id) const override;
  HttpResult Take(RequestId id) override;
  void Cancel(RequestId id) override;

  // Whole-request limit, connection included.
  long timeoutMs = kDefaultTimeoutMs;
  std::size_t running() const { return transfers_.size(); }

 private:
  struct Transfer;
  void Finish(void* easy, int code);

  void* multi_ = nullptr;
  RequestId next_ = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
};
