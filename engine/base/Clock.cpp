/*
 * Tells UTC and local time through two replaceable sources, falling back to the system clock where
 * a source is empty. Follow installs a pair driven by the caller's elapsed seconds, with local
 * time derived from the same UTC reading.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace tb {
namespace {

Ticks SystemUtc() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count() / 100;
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
Ticks Clock::LocalNow() {
  if (LocalSource()) return LocalSource()();
  const Ticks utc = SystemUtc();
  return utc + LocalOffset(utc);
}

void Clock::SetSources(Source utc, Source local) {
  UtcSource() = std::move(utc);
  LocalSource() = std::move(local);
}

void Clock::Follow(Ticks start, std::function<double()> elapsed) {
  start = std::clamp<Ticks>(start, 0, kLastTick);
  Source utc = [start, elapsed = std::move(elapsed)] {
    // Clamped to the calendar, so a run of any length never wraps around.
    const double delta = std::round(elapsed() * kTicksPerSecond);
    if (std::isnan(delta)) return start;
    // The bounds come before the cast, since converting an out-of-range double to an integer is
    // undefined. Below them, start + delta stays under twice kLastTick, which fits in 64 bits.
    if (delta >= static_cast<double>(kLastTick)) return kLastTick;
    if (delta <= -static_cast<double>(kLastTick)) return Ticks{0};
    return std::clamp<Ticks>(start + static_cast<Ticks>(delta), 0, kLastTick);
  };
  // Holds its own copy of utc, so it must be built before utc is moved below.
  Source local = [utc] {
    const Ticks now = utc();
    return now + LocalOffset(now);
  };
  SetSources(std::move(utc), std::move(local));
}

Ticks Clock::LocalOffset(Ticks utc) {
  const Ticks seconds = (utc - kUnixEpochTicks) / kTicksPerSecond;
  const auto at = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&at, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC: two hours ahead gives 7,200 s, or 72,000,000,000 ticks.
  return static_cast<Ticks>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace tb
