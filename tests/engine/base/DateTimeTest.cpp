/*
 * Checks the calendar arithmetic of DateTime, its packed 64-bit form and its behaviour at the ends
 * of its range. Tables pair calendar fields with known tick counts and weekdays, then send the
 * values through ToBinary and FromBinary. Out-of-range arithmetic is expected to stop at the
 * nearest end, whereas an impossible calendar date gives tick 0 and a logged error. The last test
 * swaps the clock's sources and so has to reset them.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace tb {
namespace {

// The tick count sits in the low 62 bits. The largest one, about 3.16e18, is below 2^62, so this
// flag cannot collide with it.
constexpr std::int64_t kUtcBit = std::int64_t{1} << 62;

TEST(DateTimeTest, KnownDatesAndBinaryForm) {
  struct Case {
    int y, mo, d, h, mi, s;
    Ticks ticks;
    DayOfWeek weekday;
  };
  // The constructor takes whole seconds, so the last row falls 9,999,999 ticks short of the
  // maximum. The rows for 2000 and 2100 cover a century year with a leap day and one without.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday},
      {1970, 1, 1, 0, 0, 0, kUnixEpochTicks, DayOfWeek::Thursday},
      {2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000, DayOfWeek::Tuesday},
      {2024, 1, 1, 0, 0, 0, 638'396'640'000'000'000, DayOfWeek::Monday},
      {2100, 3, 1, 0, 0, 0, 662'431'392'000'000'000, DayOfWeek::Monday},
      {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9'999'999, DayOfWeek::Friday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Utc);
    EXPECT_EQ(t.ticks(), c.ticks);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.DayOfWeek(), c.weekday);
    auto back = DateTime::FromBinary(t.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks(), t.ticks());
    EXPECT_EQ(back->kind(), DateTimeKind::Utc);
  }
  // Pins the stored layout as a literal: the leading 4 is the UTC bit, and the rest is the tick
  // count of the 2024 row.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToBinary(), 0x48DC0A5C9900C000);
}

TEST(DateTimeTest, EveryDayOfALeapCycleRoundTrips) {
  DateTime t(1999, 1, 1);
  // 1,864 days from the start of 1999 run into February 2004, crossing the leap day of 2000.
  // Rebuilding each date from its fields checks both directions of the conversion.
  for (int i = 0; i < 4 * 366 + 400; ++i, t = t.AddDays(1)) {
    DateTime again(t.Year(), t.Month(), t.Day());
    ASSERT_EQ(again.ticks(), t.ticks()) << t.Year() << "-" << t.Month() << "-" << t.Day();
  }
}

TEST(DateTimeTest, BinaryKindsAndRange) {
  struct Case {
    std::int64_t binary;
    bool ok;
    DateTimeKind kind;
  };
  // With the top bit set the value is local, whether or not the UTC bit is set too. Tick counts
  // above the maximum are refused, and for those rows the kind is not compared.
  const Case cases[] = {
      {5, true, DateTimeKind::Unspecified},
      {kUtcBit | 5, true, DateTimeKind::Utc},
      {static_cast<std::int64_t>(0x8000'0000'0000'0005ull), true, DateTimeKind::Local},
      {static_cast<std::int64_t>(0xC000'0000'0000'0005ull), true, DateTimeKind::Local},
      {kUtcBit | DateTime::kMaxTicks, true, DateTimeKind::Utc},
      {kUtcBit | (DateTime::kMaxTicks + 1), false, DateTimeKind::Utc},
      {0x3FFF'FFFF'FFFF'FFFF, false, DateTimeKind::Unspecified},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binary);
    auto t = DateTime::FromBinary(c.binary);
    ASSERT_EQ(t.has_value(), c.ok);
    if (t) {
      EXPECT_EQ(t->kind(), c.kind);
    }
  }
}

TEST(DateTimeTest, InvalidCalendarDatesAreRejected) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  const Case cases[] = {{0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0},
                        {1900, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                        {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1}};
  for (const Case& c : cases) {
    EXPECT_FALSE(DateTime::IsValidDate(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.y << "-" << c.mo << "-" << c.d;
    // A new capture for each row, so a message logged for an earlier row cannot satisfy this one.
    LogCapture log;
    EXPECT_EQ(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s).ticks(), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "invalid date"));
  }
  EXPECT_TRUE(DateTime::IsValidDate(2000, 2, 29));
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheRangeEnds) {
  DateTime t(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  // A hundred years from 2024 contain 24 leap days, so 36,500 days end in December 2123.
  EXPECT_EQ(t.AddDays(36500).Year(), 2123);
  EXPECT_EQ(t.AddDays(36500).kind(), DateTimeKind::Utc);
  EXPECT_EQ(t.AddSeconds(45).ticks() - t.ticks(), 45 * kTicksPerSecond);
  EXPECT_EQ(t.AddSeconds(-0.5).ticks() - t.ticks(), -kTicksPerSecond / 2);
  // Five million days are more than 13,000 years, past either end of the calendar.
  EXPECT_EQ(t.AddDays(5'000'000).ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(t.AddDays(-5'000'000).ticks(), DateTime::kMinTicks);
  // Too large for a 64-bit tick count, so it has to be limited while still a double.
  EXPECT_EQ(t.AddSeconds(1e300).ticks(), DateTime::kMaxTicks);
  // A plain signed addition would overflow here; the limit must be found without computing the
  // sum.
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).AddTicks(std::numeric_limits<Ticks>::max()).ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(DateTime(3).AddTicks(std::numeric_limits<Ticks>::min()).ticks(), 0);
  EXPECT_EQ(DateTime(std::numeric_limits<Ticks>::min()).ticks(), 0);
  // Measured from the first argument to the second, so swapping them flips the sign.
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(t, t.AddSeconds(120)), 120.0);
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(t.AddSeconds(120), t), -120.0);
}

TEST(DateTimeTest, NowFollowsTheInjectedClock) {
  // UTC and local time come from separate functions; the two unrelated numbers show which one is
  // read.
  Clock::SetSources([] { return Ticks{1234}; }, [] { return Ticks{5678}; });
  EXPECT_EQ(DateTime::UtcNow().ticks(), 1234);
  EXPECT_EQ(DateTime::UtcNow().kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::LocalNow().ticks(), 5678);
  Clock::Reset();
}

}  // namespace
}  // namespace tb
