// Wall clocks as 100-ns ticks since 0001-01-01 00:00, UTC and local.
// Injectable: tests and the executable may replace both sources.
#pragma once

#include <cstdint>
#include <functional>

namespace tb {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = kTicksPerSecond * 86'400;
// Ticks at 1970-01-01 00:00 UTC.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

class Clock {
 public:
  using Source = std::function<Ticks()>;

  static Ticks UtcNow();
  static Ticks LocalNow();
  // Null sources restore the system clock.
  static void SetSources(Source utc, Source local);
  static void Reset() { SetSources(nullptr, nullptr); }
};

}  // namespace tb
