/*
 * Checks the replaceable clock and the parser for ISO UTC times. Clock::Follow makes the time a
 * start value plus the seconds a function reports, so the tests move time by changing a local
 * variable. That source is shared static state, and the fixture resets it after each test. Time
 * zone checks also change the process's TZ variable, which a scope object restores.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"

namespace tb {
namespace {

// Sets TZ for one test and puts the previous zone back.
class ScopedZone {
 public:
  // Copies the old value before setenv, which may invalidate the pointer getenv returned. The
  // tzset call makes the C library take up the new zone.
  explicit ScopedZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old, had_ = true;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedZone() {
    if (had_) {
      ::setenv("TZ", previous_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::string previous_;
  // Tells a TZ that was not set from one set to an empty string, so that the destructor can unset
  // it again.
  bool had_ = false;
};

class ClockTest : public ::testing::Test {
 protected:
  // The followed functions refer to locals of the test body, so they must not stay installed once
  // a test is over. A destructor also runs after a failed assertion.
  ~ClockTest() override { Clock::Reset(); }
};

const Ticks kStart = DateTime(2026, 3, 1, 9, 0, 0).ticks();

TEST_F(ClockTest, AFollowedClockReadsItsStartPlusTheElapsedSecondsWhateverTheWallClockDoes) {
  double elapsed = 0;
  Clock::Follow(kStart, [&] { return elapsed; });
  EXPECT_EQ(Clock::UtcNow(), kStart);
  EXPECT_EQ(Clock::UtcNow(), kStart) << "the wall clock moved; this one did not";
  // A second is 10,000,000 ticks, so 299.9 s are 2,999,000,000.
  elapsed = 299.9;
  EXPECT_EQ(Clock::UtcNow(), kStart + 2'999'000'000);
  elapsed = 300.1;
  EXPECT_EQ(Clock::UtcNow(), kStart + 3'001'000'000);
  // 1/60 s is 166,666.67 ticks; cutting off the fraction would give 166,666.
  elapsed = 1.0 / 60;  // rounded to the nearest tick
  EXPECT_EQ(Clock::UtcNow(), kStart + 166'667);
  // A full day after 1 March, 09:00 is 2 March.
  elapsed = 86'400;
  EXPECT_EQ(DateTime::UtcNow().Day(), 2);
}

TEST_F(ClockTest, AFollowedClockStaysOnTheCalendar) {
  // 1e12 s are 10^19 ticks, more than a signed 64-bit integer holds, so the limit has to apply
  // before the conversion to ticks.
  double elapsed = 1e12;  // --frames 10^12 at 1 fps
  Clock::Follow(DateTime::kMaxTicks - 10, [&] { return elapsed; });
  EXPECT_EQ(Clock::UtcNow(), DateTime::kMaxTicks);
  elapsed = -1e12;
  EXPECT_EQ(Clock::UtcNow(), 0);
  // This is 5 ticks, added to a start 10 below the maximum, so the sum stays in range and is not
  // clamped.
  elapsed = 0.0000005;  // half a tick is not enough to reach the end
  EXPECT_EQ(Clock::UtcNow(), DateTime::kMaxTicks - 10 + 5);
}

TEST_F(ClockTest, LocalTimeAddsTheZonesOffsetAtThatInstant) {
  // A POSIX rule, independent of installed zone files: one hour ahead of UTC in winter, two from
  // the last Sunday of March to the last Sunday of October.
  ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const Ticks winter = DateTime(2026, 1, 15, 12, 0, 0).ticks();
  const Ticks summer = DateTime(2026, 7, 15, 12, 0, 0).ticks();
  EXPECT_EQ(Clock::LocalOffset(winter), 3600 * kTicksPerSecond);
  EXPECT_EQ(Clock::LocalOffset(summer), 7200 * kTicksPerSecond);
  double elapsed = 0;
  Clock::Follow(summer, [&] { return elapsed; });
  EXPECT_EQ(Clock::LocalNow(), summer + 7200 * kTicksPerSecond);
  // One elapsed hour plus the two-hour summer offset makes three.
  elapsed = 3600;
  EXPECT_EQ(Clock::LocalNow(), summer + 3 * 3600 * kTicksPerSecond);
}

TEST_F(ClockTest, ResetReturnsToTheSystemClock) {
  Clock::Follow(kStart, [] { return 0.0; });
  Clock::Reset();
  const Ticks system = DateTime(2026, 1, 1).ticks();
  EXPECT_GT(Clock::UtcNow(), system) << "the system's clock, not 2026-03-01";
  EXPECT_NE(Clock::UtcNow(), kStart);
}

TEST(DateTimeIsoTest, ReadsUtcTimesAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    // Valid tick counts start at 0, so a negative number is free to mark refusal.
    Ticks ticks;  // -1: refused
  };
  const Ticks base = DateTime(2026, 3, 1, 9, 5, 7).ticks();
  // Up to seven fraction digits are accepted, the seventh being one tick; .5 stands for 5,000,000
  // ticks.
  const Case cases[] = {
      {"2026-03-01T09:05:07Z", base},
      {"2026-03-01T09:05:07.5Z", base + 5'000'000},
      {"2026-03-01T09:05:07.0000001Z", base + 1},
      {"0001-01-01T00:00:00Z", 0},
      {"9999-12-31T23:59:59.9999999Z", DateTime::kMaxTicks},
      {"2024-02-29T00:00:00Z", DateTime(2024, 2, 29).ticks()},
      {"2026-03-01T09:05:07.00000001Z", -1},  // finer than a tick
      {"2026-03-01T09:05:07.Z", -1},
      {"2026-03-01T09:05:07", -1},  // no zone: local or UTC?
      {"2026-03-01T09:05:07+01:00", -1},
      {"2026-03-01 09:05:07Z", -1},
      {"2026-03-01T09:05Z", -1},
      {"2025-02-29T00:00:00Z", -1},
      {"2026-13-01T00:00:00Z", -1},
      {"2026-03-01T24:00:00Z", -1},
      {"2026-03-01T09:05:60Z", -1},
      {"0000-01-01T00:00:00Z", -1},
      {"+2026-03-01T09:05:07Z", -1},
      {"2026-03-01T09:05:07Zjunk", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = DateTime::ParseIsoUtc(c.text);
    if (c.ticks < 0) {
      EXPECT_FALSE(parsed);
    } else {
      ASSERT_TRUE(parsed);
      EXPECT_EQ(parsed->ticks(), c.ticks);
      EXPECT_EQ(parsed->kind(), DateTimeKind::Utc);
    }
  }
}

}  // namespace
}  // namespace tb
