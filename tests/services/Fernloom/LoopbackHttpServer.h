// A small HTTP server of the tests' own on 127.0.0.1, on a port the system
// picks: one thread that answers every request with one scripted reply
// (status, body, a delay before answering, or no answer at all), and
// records what it received. Stopped and joined by its destructor.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kittest {

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = "{\"ok\":true}";
    int delayMs = 0;
    bool never = false;  // keep the connection open and say nothing
  };

  explicit LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int yes = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~LoopbackHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Every request received so far, head and body as sent.
  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  // An address where nothing listens.
  static std::string RefusingUrl() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
  }

 private:
  bool Wait(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }
  // Sleeps in short steps, false once stopped.
  bool Pause(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (stop_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !stop_;
  }
  void Run() {
    while (!stop_) {
      if (!Wait(listen_, 20)) continue;
      int c = ::accept(listen_, nullptr, nullptr);
      if (c < 0) continue;
      Serve(c);
      ::close(c);
    }
  }
  void Serve(int c) {
    std::string in;
    char buf[4096];
    std::size_t need = std::string::npos;
    while (!stop_ && (need == std::string::npos || in.size() < need)) {
      if (!Wait(c, 20)) continue;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      in.append(buf, static_cast<std::size_t>(n));
      const std::size_t head = in.find("\r\n\r\n");
      if (head != std::string::npos && need == std::string::npos) {
        std::size_t length = 0;
        const std::size_t at = in.find("Content-Length: ");
        if (at != std::string::npos && at < head) length = std::stoul(in.substr(at + 16));
        need = head + 4 + length;
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(in);
    }
    if (reply_.never) {
      while (Pause(20)) {
      }
      return;
    }
    if (!Pause(reply_.delayMs)) return;
    const std::string out =
        "HTTP/1.1 " + std::to_string(reply_.status) + " Reply\r\nContent-Type: application/json\r\n" +
        "Content-Length: " + std::to_string(reply_.body.size()) + "\r\nConnection: close\r\n\r\n" + reply_.body;
    ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
  }

  Reply reply_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace kittest
