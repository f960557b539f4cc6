/*
 * Checks the conversion between numbers and text in both directions. AppendNumber applies a
 * standard specifier or a custom pattern, ToString gives the default text, and ParseFloat,
 * ParseDouble and ParseInt read text back. Most tests walk a table of inputs and expected results,
 * with the failing row named in the message. Two rules run through the file: a failed call leaves
 * its output untouched, and default float text must read back to the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/NumberText.h"

namespace tb {
namespace {

// One row of a formatting table. Rows in the rejection test leave expected empty, since no text is
// produced there.
struct NumberCase {
  FormatArg arg;
  std::string_view spec;
  std::string_view expected;
};

// Keeps the type of the literal, which matters: 0.45f and 0.45 are different values and round
// differently under N1.
template <class T>
FormatArg A(T v) {
  return MakeFormatArg(v);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// N and F round the exact binary value, and an exact tie goes away from zero. So 0.35f, which is
// slightly below the tie, gives 0.3, while 0.125 is a true tie and gives 0.13 under N2. D pads the
// digits and does not count the sign, so -5 under D2 is -05.
TEST(NumberTextTest, StandardSpecifiersRoundTheExactValueHalfAwayFromZero) {
  const NumberCase cases[] = {
      // The float's exact value decides, not its shortest digits.
      {A(12.7f), "N1", "12.7"},       // 12.6999998...
      {A(0.35f), "N1", "0.3"},        // 0.3499999940...
      {A(0.45f), "N1", "0.4"},        // 0.4499999880...
      {A(0.45), "N1", "0.5"},         // the double is 0.4500000000000000111...
      {A(1.005), "N2", "1.00"},       // 1.00499999999999989...
      {A(999.95f), "N1", "1,000.0"},  // 999.9500122...
      {A(1e27f), "N0", "999,999,988,484,154,753,734,934,528"},
      // Exact ties go away from zero.
      {A(2.5), "N0", "3"},
      {A(3.5), "N0", "4"},
      {A(-2.5), "N0", "-3"},
      {A(0.125), "N2", "0.13"},
      {A(2.25f), "F1", "2.3"},
      {A(0.5f), "F0", "1"},
      // Grouping, negatives, defaults and integers.
      {A(1234567.89), "N2", "1,234,567.89"},
      {A(-1234.5f), "N1", "-1,234.5"},
      {A(999.0f), "N1", "999.0"},
      {A(1.5), "N", "1.50"},
      {A(1000), "N1", "1,000.0"},
      {A(-1234567), "N0", "-1,234,567"},
      {A(std::uint64_t{18446744073709551615u}), "N0", "18,446,744,073,709,551,615"},
      {A(0.0f), "N1", "0.0"},
      {A(-0.04f), "N1", "0.0"},  // no minus on a result that reads as zero
      {A(1234.5f), "F2", "1234.50"},
      {A(0.004f), "F2", "0.00"},
      {A(0.006f), "F2", "0.01"},
      {A(99.96f), "F1", "100.0"},
      {A(7), "n1", "7.0"},
      // Zero padded integers.
      {A(5), "D2", "05"},
      {A(-5), "D2", "-05"},
      {A(0), "D2", "00"},
      {A(123), "D2", "123"},
      {A(42), "D", "42"},
      {A(std::numeric_limits<std::int64_t>::min()), "D", "-9223372036854775808"},
      {A(std::uint32_t{4000000000u}), "D12", "004000000000"},
      // General with a precision, round trip.
      {A(12345), "G3", "1.23E+04"},
      {A(1.0 / 3.0), "G5", "0.33333"},
      {A(0.00012345), "G2", "0.00012"},
      {A(0.1f), "R", "0.1"},
      {A(0.1f), "G", "0.1"},
  };
  for (const NumberCase& c : cases) {
    // AppendNumber adds to what is already there, so each row needs its own empty string.
    std::string out;
    EXPECT_TRUE(AppendNumber(out, c.arg, c.spec)) << c.spec << " -> " << c.expected;
    EXPECT_EQ(out, c.expected) << c.spec;
  }
}

// Custom patterns first cut a float to 7 significant digits and a double to 15, and round
// afterwards. That is why 0.35f gives 0.4 here but 0.3 under N1. A percent sign multiplies by 100,
// so 0.456 becomes 46%, and a comma after the last digit place divides by 1000, so 12345 becomes
// 12. A # place drops a zero that a 0 place would print: 0.5 under #.## is .5.
TEST(NumberTextTest, CustomPatterns) {
  const NumberCase cases[] = {
      {A(5), "00", "05"},
      {A(123), "00", "123"},
      {A(-7), "00", "-07"},
      {A(7.5f), "00", "08"},
      {A(59.5f), "0.", "60"},
      {A(60.5f), "0.", "61"},
      {A(0.3f), "0.", "0"},
      {A(1.2f), "0.0", "1.2"},
      {A(1.25f), "0.0", "1.3"},
      // Floats go through 7 significant digits first: 0.3499999940 -> 0.3500000 -> 0.4.
      {A(0.35f), "0.0", "0.4"},
      {A(1.005), "0.00", "1.01"},  // 15 digits for double: 1.00500000000000
      {A(45.6f), "0.00", "45.60"},
      {A(25.0f), "0.0", "25.0"},
      {A(-0.04f), "0.0", "0.0"},
      {A(-1.25f), "000.0", "-001.3"},
      {A(1234567), "#,##0", "1,234,567"},
      {A(1234.5), "#,##0.00", "1,234.50"},
      {A(12), "#,##0", "12"},
      {A(0.5), "#.##", ".5"},
      {A(1.5), "0.##", "1.5"},
      {A(2), "0.##", "2"},
      {A(1.004), "0.0#", "1.0"},
      {A(0.456f), "0%", "46%"},
      {A(12345), "0,", "12"},
      {A(5), "'#'0", "#5"},
      {A(5), "\\#0 \"pts\"", "#5 pts"},
      {A(1.5f), "X 0.0", "X 1.5"},
      {A(kInf), "0.0", "Infinity"},
  };
  for (const NumberCase& c : cases) {
    std::string out;
    EXPECT_TRUE(AppendNumber(out, c.arg, c.spec)) << c.spec << " -> " << c.expected;
    EXPECT_EQ(out, c.expected) << c.spec;
  }
}

// The rows cover a D specifier on a floating value, an unknown letter, a precision of 100, a
// second section, an exponent pattern, an unclosed quote, a trailing backslash and an argument
// that is text.
TEST(NumberTextTest, SpecifiersAValueCannotTakeAreRejected) {
  const NumberCase cases[] = {
      {A(1.5f), "D2", ""},  {A(1.5), "D", ""},   {A(1), "Q", ""},   {A(1), "N100", ""},  {A(1), "0;(0)", ""},
      {A(1), "0.0E+0", ""}, {A(1), "'open", ""}, {A(1), "0\\", ""}, {A("text"), "", ""},
  };
  for (const NumberCase& c : cases) {
    // Starting with content shows that a rejected spec neither clears the string nor leaves half a
    // number in it.
    std::string out = "kept";
    EXPECT_FALSE(AppendNumber(out, c.arg, c.spec)) << c.spec;
    EXPECT_EQ(out, "kept");
  }
}

// The change to exponent form depends on the digits as well as the size: 12345678.0f needs eight
// digits and stays plain, while the smaller 1e7f becomes 1E+07. On the small side 0.0001 is plain
// and 1e-5 is not. Negative zero prints without its sign.
TEST(NumberTextTest, DefaultTextIsTheShortestThatReadsBack) {
  const struct {
    float value;
    std::string_view expected;
  } floats[] = {
      {1.0f, "1"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {-2.5f, "-2.5"},
      {12.7f, "12.7"},
      {1234567.0f, "1234567"},
      {12345678.0f, "12345678"},
      {1e7f, "1E+07"},
      {0.0001f, "0.0001"},
      {1e-5f, "1E-05"},
      {1.5e-5f, "1.5E-05"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : floats) EXPECT_EQ(ToString(c.value), c.expected);

  // Doubles stay plain for longer than floats: 1e14 is written out and 1e15 turns to exponent
  // form.
  const struct {
    double value;
    std::string_view expected;
  } doubles[] = {
      {3.0, "3"},
      {0.1, "0.1"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1.2345678901234568e17, "1.2345678901234568E+17"},
      {1e300, "1E+300"},
      {1.0 / 3.0, "0.3333333333333333"},
  };
  for (const auto& c : doubles) EXPECT_EQ(ToString(c.value), c.expected);

  EXPECT_EQ(ToString(-42), "-42");
  EXPECT_EQ(ToString(std::uint64_t{7}), "7");
}

// The values include the smallest denormal and the largest float. The literal 16777217.0f is one
// above 2^24 and cannot be held in a float, so it is already 16777216 before it is printed.
TEST(NumberTextTest, DefaultTextParsesBackToTheSameFloat) {
  for (float v : {1.0f / 3.0f, 0.1f, 16777217.0f, 1e-45f, 3.4028235e38f, -123.456f, 6.02e23f}) {
    float back = 0.0f;
    // ASSERT ends the test here, because comparing back after a failed parse would say nothing.
    ASSERT_TRUE(ParseFloat(ToString(v), back)) << ToString(v);
    EXPECT_EQ(back, v) << ToString(v);
  }
}

// Space around the number and one leading sign are accepted. A comma, hex digits, trailing
// characters or a value beyond float range fail the whole parse; no leading part of the text is
// taken.
TEST(NumberTextTest, ParsingAcceptsNumbersOnly) {
  const struct {
    std::string_view text;
    bool ok;
    float value;
  } floats[] = {
      {"1.5", true, 1.5f},        {" 2.5\t", true, 2.5f}, {"+3", true, 3.0f}, {"-0.25", true, -0.25f},
      {"1e3", true, 1000.0f},     {"1E+15", true, 1e15f}, {".5", true, 0.5f}, {"Infinity", true, kInf},
      {"-Infinity", true, -kInf}, {"", false, 0},         {"  ", false, 0},   {"abc", false, 0},
      {"1.5x", false, 0},         {"1,5", false, 0},      {"--1", false, 0},  {"+-1", false, 0},
      {"++1", false, 0},          {"0x10", false, 0},     {"1e50", false, 0}, {"1 2", false, 0},
  };
  for (const auto& c : floats) {
    // The marker 99 is not a value in the table, so it shows whether a failed parse wrote to the
    // output. The value column of a failing row is not used.
    float out = 99.0f;
    EXPECT_EQ(ParseFloat(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.value : 99.0f) << c.text;
  }
  // NaN is unequal to itself, so it cannot be a row in the table above and needs isnan.
  float nan = 0.0f;
  EXPECT_TRUE(ParseFloat("NaN", nan));
  EXPECT_TRUE(std::isnan(nan));
  double d = 0.0;
  EXPECT_TRUE(ParseDouble("0.1", d));
  EXPECT_EQ(d, 0.1);
  // The range check follows the target type: this same text is refused for a float.
  EXPECT_TRUE(ParseDouble("1e50", d));
  EXPECT_EQ(d, 1e50);

  // 2147483648 is one more than an int32 can hold and must fail rather than wrap. Fractions and
  // exponents fail too, and so does a space between sign and digits.
  const struct {
    std::string_view text;
    bool ok;
    std::int32_t value;
  } ints[] = {
      {"42", true, 42},  {"-7", true, -7},         {"+7", true, 7}, {" 12 ", true, 12}, {"4.2", false, 0},
      {"12a", false, 0}, {"2147483648", false, 0}, {"", false, 0},  {"1e3", false, 0},  {"- 1", false, 0},
  };
  for (const auto& c : ints) {
    std::int32_t out = 99;
    EXPECT_EQ(ParseInt(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.value : 99) << c.text;
  }
  // The same function with a 64-bit output takes the full 64-bit range.
  std::int64_t big = 0;
  EXPECT_TRUE(ParseInt("9223372036854775807", big));
  EXPECT_EQ(big, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace tb
