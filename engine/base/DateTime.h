// Calendar dates on the tick scale of Clock.h (100 ns since 0001-01-01 00:00),
// with the 64-bit binary form save files use: ticks in bits 0-61, kind in 62-63.
// Used by the storage codec and by the game's archives for their timestamps.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Clock.h"

namespace tb {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time: ticks plus the kind of clock they were read from. Values
// stay inside [kMinTicks, kMaxTicks]; arithmetic saturates at the ends instead
// of failing, so a far-future default can never wrap around.
class DateTime {
 public:
  static constexpr Ticks kMinTicks = 0;
  static constexpr Ticks kMaxTicks = kLastTick;

  constexpr DateTime() = default;
  // Ticks outside the range are clamped into it.
  explicit constexpr DateTime(Ticks ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < kMinTicks   ? kMinTicks
               : ticks > kMaxTicks ? kMaxTicks
                                   : ticks),
        kind_(kind) {}
  // A calendar date. Invalid parts (month 13, 30 February, hour 24, ...) log an
  // error and give 0001-01-01 00:00; check with IsValidDate first when unsure.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UtcNow() { return DateTime(Clock::UtcNow(), DateTimeKind::Utc); }
  static DateTime LocalNow() { return DateTime(Clock::LocalNow(), DateTimeKind::Local); }

  static bool IsValidTicks(Ticks ticks) { return ticks >= kMinTicks && ticks <= kMaxTicks; }
  static bool IsValidDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);

  // Binary form: ticks | kind << 62.
  std::int64_t ToBinary() const;
  // Fails (nullopt) when the ticks lie outside the valid range. Kind bits 11
  // (the runtime's "local, ambiguous daylight time") read as Local.
  static std::optional<DateTime> FromBinary(std::int64_t binary);

  // An ISO 8601 UTC time, "YYYY-MM-DDTHH:MM:SSZ" with up to 7 digits of a
  // second after a point before the Z; nullopt for anything else.
  static std::optional<DateTime> ParseIsoUtc(std::string_view text);

  Ticks ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }

  // Rounded to whole ticks; saturates at the range ends.
  DateTime AddTicks(Ticks delta) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;

  // Seconds from `from` to `to` (negative when `to` is earlier).
  static double SecondsBetween(Ticks from, Ticks to) {
    return static_cast<double>(to - from) / static_cast<double>(kTicksPerSecond);
  }
  static double SecondsBetween(const DateTime& from, const DateTime& to) {
    return SecondsBetween(from.ticks_, to.ticks_);
  }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 3600) % 24); }
  int Minute() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 60) % 60); }
  int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  // 0001-01-01 was a Monday.
  tb::DayOfWeek DayOfWeek() const { return static_cast<tb::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7); }

  // Comparison looks at the ticks only, as the runtime does.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;

  Ticks ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace tb
