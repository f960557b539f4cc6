/*
 * Checks how Format fills numbered items such as {0,5:D2} in a format string: the index picks the
 * argument, the number after the comma sets a minimum width and the part after the colon shapes
 * the text. Enums take their text from an EnumNames table and fall back to the number. A format
 * that cannot be used comes back unchanged with one logged error, which LogCapture counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/Format.h"

enum class Fruit : std::int32_t { Apple = 1, Pear = 2 };
// Has no EnumNames table, so it exercises the fallback to the number. The 8-bit base also shows
// that the value prints as 3 and not as a character.
enum class Unnamed : std::uint8_t { A = 3 };

// The specialisation has to come before the first use of Fruit in Format or ToString, because a
// template may not be specialised after it has been instantiated.
template <>
struct tb::EnumNames<Fruit> {
  static constexpr tb::EnumName<Fruit> table[] = {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
};

namespace tb {
namespace {

TEST(FormatTest, TextsTheGameShows) {
  EXPECT_EQ(Format("X {0:N1}", 2.0f), "X 2.0");
  EXPECT_EQ(Format("{0:N1}K", 1.5f), "1.5K");
  EXPECT_EQ(Format("{0:N1}G", 1000.0f), "1,000.0G");
  EXPECT_EQ(Format("${0}/sec", 12.5f), "$12.5/sec");
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 5), "01:02:05");
  // D2 is a minimum width, so 125 hours keep all three digits.
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 125, 0, 59), "125:00:59");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 0, 1, 30), "00:01:30");
  EXPECT_EQ(Format("{0:N2} %", 45.6f), "45.60 %");
  EXPECT_EQ(Format("{0} %", 45), "45 %");
  EXPECT_EQ(Format("{0}%", 100), "100%");
  EXPECT_EQ(Format("{0:0.0} %", 25.0f), "25.0 %");
  EXPECT_EQ(Format("{0:0.00}%", 12.345f), "12.35%");  // 12.34500 at 7 digits, then half away
  // The pattern "0." has no decimals and prints no point; the tie 59.5 rounds up to 60.
  EXPECT_EQ(Format("   {0:0.} FPS", 59.5f), "   60 FPS");
  EXPECT_EQ(Format("X {0:0.0}", 1.2f), "X 1.2");
  EXPECT_EQ(Format("Max {0} min", 600.0f / 60.0f), "Max 10 min");
  EXPECT_EQ(Format("Max {0} min", 90.0f / 60.0f), "Max 1.5 min");
  EXPECT_EQ(Format("LEVEL {0}", 3), "LEVEL 3");
  EXPECT_EQ(Format("{0} / {1}", 2, 5), "2 / 5");
  EXPECT_EQ(Format("{0}-{1}", 3, 1002), "3-1002");
  EXPECT_EQ(Format("{0} Gold", std::int64_t{100}), "100 Gold");
}

TEST(FormatTest, ItemsBracesAlignmentAndArgumentKinds) {
  EXPECT_EQ(Format("plain"), "plain");
  // Reads as an escaped brace, the item {0}, then another escaped brace.
  EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format("{{0}}"), "{0}");
  EXPECT_EQ(Format("{1} {0} {1}", "a", "b"), "b a b");
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
  // Spaces are allowed after the index and around the width. The spec applies first, giving 05,
  // and the width then pads that to four characters.
  EXPECT_EQ(Format("[{0 , 4 :D2}]", 5), "[  05]");
  // A width smaller than the text pads nothing and cuts nothing.
  EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
  EXPECT_EQ(Format("{0:}", 1.5), "1.5");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{0}{1}", 'x', std::string("yz")), "xyz");
  // A null C string counts as empty text.
  EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
  EXPECT_EQ(Format("{0:N1}", std::string_view("text")), "text");  // text ignores the spec
  EXPECT_EQ(Format("{0} {1} {2}", std::uint32_t{7}, std::int16_t{-3}, 2.5L), "7 -3 2.5");
}

TEST(FormatTest, EnumsPrintByNameElseByNumber) {
  EXPECT_EQ(Format("{0}/{1}", Fruit::Pear, static_cast<Fruit>(9)), "Pear/9");
  EXPECT_EQ(Format("{0}", Unnamed::A), "3");
  EXPECT_EQ(ToString(Fruit::Apple), "Apple");
  EXPECT_EQ(ToString(static_cast<Fruit>(-4)), "-4");
  EXPECT_EQ(ToString(Unnamed::A), "3");
  // EnumToName answers with empty text for a value outside the table, while ToString gives the
  // number.
  EXPECT_EQ(EnumToName(static_cast<Fruit>(9)), "");
  Fruit f = Fruit::Apple;
  EXPECT_TRUE(EnumFromName("Pear", f));
  EXPECT_EQ(f, Fruit::Pear);
  // Names match by exact case, and a failed lookup leaves the output as it was, so f is still
  // Pear.
  EXPECT_FALSE(EnumFromName("pear", f));
  EXPECT_EQ(f, Fruit::Pear);
}

TEST(FormatTest, BrokenFormatsLogAndComeBackUnchanged) {
  const std::string_view broken[] = {
      "{0",      "{",   "}",      "a}b",   "{x}",      "{ 0}",      "{-1}",          "{0,}",        "{0,x}",
      "{0:a{b}", "{1}", "{0:D2}", "{0:Q}", "{0:N100}", "{0:0;(0)}", "{99999999999}", "{0,9999999}",
  };
  for (std::string_view format : broken) {
    // A new capture for each format keeps the count of one from adding up over the loop.
    LogCapture log;
    EXPECT_EQ(Format(format, 1.5f), format);
    EXPECT_EQ(log.Count(LogLevel::Error, "Format"), 1) << format;
  }
  // With no arguments at all, even index 0 is out of range.
  LogCapture log;
  EXPECT_EQ(Format("{0}"), "{0}");
  EXPECT_TRUE(log.Has(LogLevel::Error, "argument {0} missing"));
}

}  // namespace
}  // namespace tb
