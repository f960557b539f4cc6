/*
 * Converts calendar dates to a tick count and back, applying the Gregorian leap rules to every
 * year from 1. DaysBefore counts the days up to a date and ToCivil undoes it, both using the same
 * month table. Arithmetic goes from days to seconds to ticks and saturates at the ends. The date
 * constructor logs invalid parts, while FromBinary and ParseIsoUtc return nullopt.
 */
#include "engine/base/DateTime.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"

namespace tb {
namespace {

// Row 1 is for leap years. The thirteenth entry is the year's length, which lets DaysInMonth
// subtract neighbours for December and ends ToCivil's month search.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Leap days included: 400 × 365 + 97, 100 × 365 + 24 and 4 × 365 + 1.
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;

std::int64_t DaysBefore(int year, int month, int day) {
  std::int64_t y = year - 1;
  // Full years before this one with their leap days, then the days within the year. 2000-03-01
  // gives 729,635 + 499 - 19 + 4 + 60 + 0 = 730,179; 0001-01-01 gives 0.
  return y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[DateTime::IsLeapYear(year)][month - 1] + day - 1;
}

constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;

}  // namespace

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* table = kDaysBeforeMonth[IsLeapYear(year)];
  return table[month] - table[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  if (!IsValidDate(year, month, day, hour, minute, second)) {
    LogError("invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) + " " +
             std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second));
    // ticks_ stays 0, but the requested kind is kept.
    return;
  }
  ticks_ = DaysBefore(year, month, day) * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

std::int64_t DateTime::ToBinary() const {
  // kLastTick is below 2^62, so ticks never reach the kind bits. Local sets bit 63, which makes
  // the result negative.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | static_cast<std::uint64_t>(kind_) << 62);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  auto bits = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<Ticks>(bits & kTicksMask);
  if (!IsValidTicks(ticks)) return std::nullopt;
  auto kind = static_cast<int>(bits >> 62);
  return DateTime(ticks, kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local);
}

std::optional<DateTime> DateTime::ParseIsoUtc(std::string_view text) {
  std::size_t at = 0;
  auto number = [&](std::size_t digits, int& value) {
    value = 0;
    for (std::size_t i = 0; i < digits; ++i, ++at) {
      if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
      value = value * 10 + (text[at] - '0');
    }
    return true;
  };
  // Steps past the character even on a mismatch, which does no harm because the parse then ends.
  auto mark = [&](char c) { return at < text.size() && text[at++] == c; };
  int year, month, day, hour, minute, second;
  if (!number(4, year) || !mark('-') || !number(2, month) || !mark('-') || !number(2, day) || !mark('T') ||
      !number(2, hour) || !mark(':') || !number(2, minute) || !mark(':') || !number(2, second))
    return std::nullopt;
  Ticks fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    // Each digit is worth a tenth of the one before: ".25" gives 2 × 1,000,000 + 5 × 100,000 =
    // 2,500,000 ticks. After seven digits scale is 1, so an eighth would be finer than a tick and
    // is refused.
    Ticks scale = kTicksPerSecond;
    std::size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
      if (digits == 7) return std::nullopt;
      scale /= 10;
      fraction += (text[at] - '0') * scale;
    }
    if (digits == 0) return std::nullopt;
  }
  // The date is checked here because the constructor would log an error and give year 1 instead of
  // failing.
  if (!mark('Z') || at != text.size() || !IsValidDate(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc).AddTicks(fraction);
}

DateTime DateTime::AddTicks(Ticks delta) const {
  // Compares delta with the room left instead of adding first, so the sum cannot overflow.
  if (delta > 0 && delta > kMaxTicks - ticks_) return DateTime(kMaxTicks, kind_);
  if (delta < 0 && delta < kMinTicks - ticks_) return DateTime(kMinTicks, kind_);
  return DateTime(ticks_ + delta, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  double ticks = seconds * static_cast<double>(kTicksPerSecond);
  // Anything beyond the whole range saturates; this also keeps llround defined.
  constexpr double kSpan = static_cast<double>(kMaxTicks);
  if (ticks > kSpan) return DateTime(kMaxTicks, kind_);
  if (ticks < -kSpan) return DateTime(kMinTicks, kind_);
  return AddTicks(std::llround(ticks));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86'400.0); }

// Takes off 400-, 100-, 4- and 1-year blocks, leaving n as the zero-based day of the year. Day
// 146,096 shows both corrections: y100 is 4, cut to 3, leaving 36,524; y4 is 24, leaving 1,460; y1
// is 4, cut to 3, leaving 365. That is year 300 + 96 + 3 + 1 = 400, 31 December.
DateTime::Civil DateTime::ToCivil() const {
  std::int64_t n = ticks_ / kTicksPerDay;
  std::int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  std::int64_t y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  std::int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  std::int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap cycle
  n -= y1 * 365;
  int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const int* table = kDaysBeforeMonth[IsLeapYear(year)];
  int month = 1;
  while (n >= table[month]) ++month;
  return {year, month, static_cast<int>(n - table[month - 1] + 1)};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }

}  // namespace tb
