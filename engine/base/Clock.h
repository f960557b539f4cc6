// Wall clocks as 100-ns ticks since 0001-01-01 00:00, UTC and local.
// Injectable: tests and the executable may replace both sources. A fixed-step
// run follows its own frame loop (Follow), so the times it reads do not depend
// on how fast the machine steps it.
#pragma once

#include <cstdint>
#include <functional>

namespace tb {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = kTicksPerSecond * 86'400;
// Ticks at 1970-01-01 00:00 UTC.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999, the calendar's last tick.
inline constexpr Ticks kLastTick = 3'155'378'975'999'999'999;

class Clock {
 public:
  using Source = std::function<Ticks()>;

  static Ticks UtcNow();
  static Ticks LocalNow();
  // Null sources restore the system clock.
  static void SetSources(Source utc, Source local);
  static void Reset() { SetSources(nullptr, nullptr); }
  // UTC reads `start` plus the seconds `elapsed` reports (rounded to whole
  // ticks, clamped to the calendar); local time adds the zone's offset at that instant.
  static void Follow(Ticks start, std::function<double()> elapsed);
  // The local zone's offset from UTC at a UTC instant (0 where the system cannot tell).
  static Ticks LocalOffset(Ticks utc);
};

}  // namespace tb
