/*
 * Sends HTTP posts through one curl multi handle without blocking the caller. Post starts a
 * transfer and returns its id, Poll moves the running transfers on and records their outcome, and
 * IsDone and Take let the caller collect it. Nothing advances unless Poll is called. The
 * transfers_ map owns each transfer from Post until Take, Cancel or destruction.
 */
#include "services/Fernloom/CurlHttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <mutex>

// Curl keeps raw pointers to body, result.body and error, so a Transfer must stay at one address
// while it runs; it is held by unique_ptr for that.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;  // curl reads the posted bytes from here while the transfer runs
  HttpResult result;
  char error[CURL_ERROR_SIZE] = {};
  // Frees the easy handle, so a running transfer must be detached from the multi handle first, as
  // Cancel and the destructor of the client do.
  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

// The response can be no larger than this; a bigger one fails the transfer.
constexpr std::size_t kMaxResponseBytes = 4u << 20;

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* out = static_cast<std::string*>(user);
  const std::size_t n = size * count;
  // Returning fewer bytes than offered makes curl abort the transfer. With 4,194,000 bytes held,
  // another 1,000 would pass the limit of 4,194,304, so none are added.
  if (out->size() + n > kMaxResponseBytes) return 0;
  out->append(data, n);
  return n;
}

// Plain http goes only to this machine (the tests' loopback servers): an IP
// literal in 127.0.0.0/8 or ::1, never a name a resolver could point elsewhere.
bool IsLoopbackHost(const std::string& host) {
  in_addr v4{};
  if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  // An IPv6 host comes out of a URL in brackets; [::1] is cut to ::1, the form inet_pton reads.
  const std::string bare =
      host.size() > 2 && host.front() == '[' && host.back() == ']' ? host.substr(1, host.size() - 2) : host;
  return ::inet_pton(AF_INET6, bare.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// The protocols curl may use for `url`: "https", or "http,https" for a loopback
// address; empty for anything else.
std::string AllowedProtocols(const std::string& url) {
  // Parsed with curl's own URL parser, so the host checked here is read by the same library that
  // will connect.
  CURLU* u = curl_url();
  if (!u) return {};
  std::string allowed;
  char* scheme = nullptr;
  char* host = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string s = scheme;
    if (s == "https")
      allowed = "https";
    else if (s == "http" && IsLoopbackHost(host))
      allowed = "http,https";
  }
  // Either pointer is still null if a step above failed, which curl_free accepts.
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  return allowed;
}

void GlobalInit() {
  // Shared by all clients, so curl's global setup runs once however many are created.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
}

// Finished transfers were already detached by Finish, and refused ones have no easy handle, so
// only running ones are removed. The easy handles must go before the multi handle is cleaned up.
CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, t] : transfers_)
    if (t->result.kind == HttpResult::Kind::InProgress) curl_multi_remove_handle(multi_, t->easy);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Returns 0 when curl could not set the transfer up. A refused address instead gets a normal id
// that is done at once, and its error is read through Take.
IHttpClient::RequestId CurlHttpClient::Post(const std::string& url, const std::string& body, const Headers& headers) {
  if (!multi_) return 0;
  auto t = std::make_unique<Transfer>();
  const std::string protocols = AllowedProtocols(url);
  if (protocols.empty()) {
    // Refused before any connection, as a failed request, so callers see one way of failing.
    t->result.kind = HttpResult::Kind::ConnectionError;
    t->result.error = "refused: only https addresses (plain http only to a loopback address)";
    const RequestId id = next_++;
    transfers_.emplace(id, std::move(t));
    return id;
  }
  t->easy = curl_easy_init();
  if (!t->easy) return 0;
  // Curl does not copy POSTFIELDS, so the bytes need an owner that outlives this call.
  t->body = body;
  for (const auto& [name, value] : headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols.c_str());
  // Redirects are not followed, so the body goes only to the address checked above.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
  // The explicit size lets the body contain zero bytes; otherwise curl would stop at the first
  // one.
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->result.body);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  const RequestId id = next_++;
  // The id travels with the easy handle, so Finish can find the transfer from curl's message.
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return 0;
  transfers_.emplace(id, std::move(t));
  return id;
}

void CurlHttpClient::Poll() {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int still = 0;
  // Does only the work that is possible now and does not wait for the network.
  curl_multi_perform(multi, &still);
  int left = 0;
  // The handle and code are passed on as values because Finish detaches the handle, after which
  // msg is no longer valid.
  while (CURLMsg* msg = curl_multi_info_read(multi, &left))
    if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
}

void CurlHttpClient::Finish(void* easy, int code) {
  void* priv = nullptr;
  curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &priv);
  auto it = transfers_.find(static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(priv)));
  if (it == transfers_.end()) return;
  Transfer& t = *it->second;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.result.status);
  // A curl error wins over any status already received, so a timeout or an oversized body is a
  // failure even after a 200.
  if (code != CURLE_OK) {
    t.result.kind = HttpResult::Kind::ConnectionError;
    // The error buffer holds the more detailed text, but curl may leave it empty; then the general
    // text for the code is used.
    t.result.error = t.error[0] ? t.error : curl_easy_strerror(static_cast<CURLcode>(code));
  } else if (t.result.status >= 400) {
    t.result.kind = HttpResult::Kind::ProtocolError;
    t.result.error = "HTTP/1.1 " + std::to_string(t.result.status);
  } else {
    t.result.kind = HttpResult::Kind::Success;
  }
}

// False for an unknown id as well, including 0 and one already taken or cancelled, so do not wait
// on such an id.
bool CurlHttpClient::IsDone(RequestId id) const {
  auto it = transfers_.find(id);
  return it != transfers_.end() && it->second->result.kind != HttpResult::Kind::InProgress;
}

// Hands the result over once and forgets the transfer. An unknown or still running id gives a
// default result, and a running transfer is left alone.
HttpResult CurlHttpClient::Take(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end() || it->second->result.kind == HttpResult::Kind::InProgress) return {};
  HttpResult result = std::move(it->second->result);
  transfers_.erase(it);
  return result;
}

// Works in any state. A running transfer is detached before the erase, because erasing frees its
// easy handle; its result is lost.
void CurlHttpClient::Cancel(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  if (it->second->result.kind == HttpResult::Kind::InProgress)
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  transfers_.erase(it);
}
