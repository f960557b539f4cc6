/*
 * Pins down the byte format shared by the binary writer and reader, and how the reader treats bad
 * input. Most tests write values, read them back from the writer's bytes and compare; others feed
 * hand-made bytes to the reader. Outputs start with a value the read should not produce, so a read
 * that wrongly leaves or changes its output shows up. The stream carries no type tags, so reads
 * must come in the order of the writes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"

namespace tb {
namespace {

// Takes plain ints because std::byte has no implicit conversion from them; values should lie in 0
// to 255, as the cast keeps just the low eight bits.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> out;
  for (int v : values) out.push_back(static_cast<std::byte>(v));
  return out;
}

TEST(BinaryCodecTest, NumbersAreLittleEndianWithoutPadding) {
  BinaryWriter w;
  w.WriteInt32(0x1DC53F3E);
  w.WriteUInt8(0xAB);
  w.WriteBool(true);
  w.WriteInt64(-2);
  w.WriteFloat32(1.0f);
  w.WriteFloat64(-0.5);
  // The sizes add up to 4 + 1 + 1 + 8 + 4 + 8 = 26 bytes. The int64 -2 is FE followed by seven FF,
  // 1.0f is 0x3F800000 and -0.5 is 0xBFE0 followed by zeros, with the low byte first in each.
  EXPECT_EQ(std::vector<std::byte>(w.bytes().begin(), w.bytes().end()),
            Bytes({0x3E, 0x3F, 0xC5, 0x1D, 0xAB, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                   0xFF, 0x00, 0x00, 0x80, 0x3F, 0,    0,    0,    0,    0,    0,    0xE0, 0xBF}));

  BinaryReader r(w.bytes());
  std::int32_t i32 = 0;
  std::uint8_t u8 = 0;
  bool b = false;
  std::int64_t i64 = 0;
  float f = 0;
  double d = 0;
  ASSERT_TRUE(r.ReadInt32(i32) && r.ReadUInt8(u8) && r.ReadBool(b) && r.ReadInt64(i64) && r.ReadFloat32(f) &&
              r.ReadFloat64(d));
  EXPECT_EQ(i32, 0x1DC53F3E);
  EXPECT_EQ(u8, 0xAB);
  EXPECT_TRUE(b);
  EXPECT_EQ(i64, -2);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(d, -0.5);
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(BinaryCodecTest, AnyNonZeroByteIsTrue) {
  auto data = Bytes({0x00, 0x01, 0x7F, 0xFF});
  BinaryReader r(data);
  for (bool expected : {false, true, true, true}) {
    // Starting from the opposite value makes a read that does not touch its output fail the test.
    bool b = !expected;
    ASSERT_TRUE(r.ReadBool(b));
    EXPECT_EQ(b, expected);
  }
}

TEST(BinaryCodecTest, StringsRoundTripWithVarintPrefix) {
  struct Case {
    std::size_t length;
    std::vector<std::byte> prefix;
  };
  // The prefix holds seven bits of the length per byte, lowest group first, with the high bit set
  // when another byte follows. For 200 the low group is 72, written as 0xC8 with the flag, and the
  // rest is 1. The cases sit on both sides of 127 and 16383, where the prefix grows by a byte.
  const Case cases[] = {
      {0, Bytes({0x00})},         {127, Bytes({0x7F})},         {128, Bytes({0x80, 0x01})},
      {200, Bytes({0xC8, 0x01})}, {16383, Bytes({0xFF, 0x7F})}, {16384, Bytes({0x80, 0x80, 0x01})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    BinaryWriter w;
    w.WriteString(text);
    ASSERT_EQ(w.size(), c.prefix.size() + c.length);
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), w.bytes().begin()));
    BinaryReader r(w.bytes());
    // The non-empty start value shows that reading an empty string really clears the output.
    std::string back = "unchanged";
    ASSERT_TRUE(r.ReadString(back));
    EXPECT_EQ(back, text);
    EXPECT_EQ(r.remaining(), 0u);
  }
}

TEST(BinaryCodecTest, BadStringPrefixesFail) {
  struct Case {
    const char* what;
    std::vector<std::byte> data;
  };
  // Five prefix bytes are enough for 32 bits, so a sixth is refused. A last byte of 0x0F gives
  // 0xFFFFFFFF, which is -1 as an int32, while 0x07 gives 2147483647, a legal length that must
  // fail because one byte is left.
  const Case cases[] = {
      {"six prefix bytes", Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
      {"negative length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
      {"length beyond int32", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
      {"largest length, few bytes", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'})},
      {"length past the end", Bytes({0x05, 'a', 'b'})},
      {"prefix cut short", Bytes({0x80})},
      {"nothing at all", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BinaryReader r(c.data);
    std::string out = "unchanged";
    EXPECT_FALSE(r.ReadString(out));
    EXPECT_EQ(out, "unchanged");
    EXPECT_TRUE(r.failed());
  }
}

TEST(BinaryCodecTest, InvalidUtf8BecomesReplacementCharacters) {
  const std::string kR = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  // A sequence that starts well but is cut off becomes one replacement character, as with E2 82,
  // while bytes that cannot form a sequence become one each, as with C0 AF. The literal with FF is
  // split because the hex escape would otherwise take in the b. The embedded zero needs an
  // explicit length to survive.
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"a\xFF"
       "b",
       "a" + kR + "b"},
      {"\xC0\xAF", kR + kR},                    // overlong
      {"\xED\xA0\x80", kR + kR + kR},           // surrogate
      {"\xE2\x82", kR},                         // cut at the end
      {"\xE2\x82z", kR + "z"},                  // cut in the middle
      {"\xF4\x90\x80\x80", kR + kR + kR + kR},  // above U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    BinaryWriter w;
    w.WriteString(c.in);
    BinaryReader r(w.bytes());
    std::string out;
    ASSERT_TRUE(r.ReadString(out));
    EXPECT_EQ(out, c.out);
  }
}

TEST(BinaryCodecTest, ReadsPastTheEndFailAndStayFailed) {
  auto data = Bytes({1, 0, 0});
  BinaryReader r(data);
  // Three bytes cannot fill an int32, and the read must not hand out a partly built value.
  std::int32_t v = 42;
  EXPECT_FALSE(r.ReadInt32(v));
  EXPECT_EQ(v, 42) << "a failed read leaves its output alone";
  std::uint8_t b = 7;
  EXPECT_FALSE(r.ReadUInt8(b)) << "failure is sticky even though a byte is left";
  EXPECT_EQ(b, 7);
}

TEST(BinaryCodecTest, CountsMustFitTheBytesLeft) {
  struct Case {
    std::int32_t count;
    std::size_t trailing, elementSize;
    bool ok;
    std::int32_t result;
  };
  // The count times the element size must fit in the bytes after the count: 3 * 8 = 24 fits in 24,
  // 4 * 8 = 32 does not. The int32 maximum times 8 is 17179869176, so the check must not wrap in
  // 32 bits. An element size of 0 sets no limit, so 1000 passes with 10 bytes left.
  const Case cases[] = {
      {3, 24, 8, true, 3},
      {4, 24, 8, false, 0},
      {0, 0, 8, true, 0},
      {-5, 0, 8, true, 0},  // a negative count reads as none
      {std::numeric_limits<std::int32_t>::max(), 16, 8, false, 0},
      {1000, 10, 0, true, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    BinaryWriter w;
    w.WriteInt32(c.count);
    for (std::size_t i = 0; i < c.trailing; ++i) w.WriteUInt8(0);
    BinaryReader r(w.bytes());
    std::int32_t n = -1;
    EXPECT_EQ(r.ReadCount(c.elementSize, n), c.ok);
    if (c.ok) {
      EXPECT_EQ(n, c.result);
    }
  }
}

TEST(BinaryCodecTest, DateTimesOutsideTheRangeFail) {
  const std::int64_t kUtc = std::int64_t{1} << 62;
  struct Case {
    std::int64_t binary;
    bool ok;
  };
  // kUtc lies above the 62 tick bits, so the largest tick count passes with it and one more fails.
  // The value 0x3FFF'FFFF'FFFF'FFFF has both upper bits clear and fails on its ticks alone.
  const Case cases[] = {
      {0, true},
      {kUtc | DateTime::kMaxTicks, true},
      {kUtc | (DateTime::kMaxTicks + 1), false},
      {0x3FFF'FFFF'FFFF'FFFF, false},
      {-1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binary);
    BinaryWriter w;
    w.WriteInt64(c.binary);
    BinaryReader r(w.bytes());
    DateTime t(5);
    EXPECT_EQ(r.ReadDateTime(t), c.ok);
    if (!c.ok) {
      EXPECT_EQ(t.ticks(), 5);
    }
  }
}

TEST(BinaryCodecTest, FloatsKeepEveryBit) {
  for (float f : {0.0f, -0.0f, 12.5f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    BinaryWriter w;
    w.WriteFloat32(f);
    BinaryReader r(w.bytes());
    float back = 1;
    ASSERT_TRUE(r.ReadFloat32(back));
    // Compares bit patterns because NaN is unequal to itself and -0.0 equals 0.0, so a comparison
    // of floats would reject a good result or miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f));
  }
}

}  // namespace
}  // namespace tb
