#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace tb {
namespace {

Ticks SystemUtc() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count() / 100;
}

Ticks SystemLocal() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return SystemUtc() + static_cast<Ticks>(local.tm_gmtoff) * kTicksPerSecond;
}

Clock::Source& UtcSource() {
  static Clock::Source s;
  return s;
}
Clock::Source& LocalSource() {
  static Clock::Source s;
  return s;
}

}  // namespace

Ticks Clock::UtcNow() { return UtcSource() ? UtcSource()() : SystemUtc(); }
Ticks Clock::LocalNow() { return LocalSource() ? LocalSource()() : SystemLocal(); }

void Clock::SetSources(Source utc, Source local) {
  UtcSource() = std::move(utc);
  LocalSource() = std::move(local);
}

}  // namespace tb
