/*
 * Decodes numbers, varints, strings and dates from a byte span. Every read ends up in Take, which
 * checks the bytes left, moves the position and sets the sticky failed_ flag. Numbers are
 * assembled by ReadLittleEndian and then reinterpreted at their own width. Where the bytes are
 * there but the value is not acceptable, the reader sets failed_ itself, with those bytes already
 * consumed.
 */
#include "engine/storage/BinaryReader.h"

#include <bit>

namespace tb {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Copies UTF-8, replacing each maximal ill-formed subpart with U+FFFD.
void AppendSanitizedUtf8(std::string& out, const std::byte* data, std::size_t size) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
  std::size_t i = 0;
  while (i < size) {
    unsigned char lead = at(i);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    // Stays 0 for bytes that cannot start a sequence (80..C1 and F5..FF); the loop below is then
    // skipped and that one byte is replaced.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    }
    // Counts the lead byte and the good bytes after it. E2 82 41 stops at 2, giving one U+FFFD and
    // then 'A'; ED A0 80 stops at 1, and its three bytes are replaced one by one. As the count is
    // at least 1, the outer loop always advances.
    std::size_t valid = 1;
    while (length > 0 && valid < static_cast<std::size_t>(length) && i + valid < size) {
      unsigned char c = at(i + valid);
      bool inRange = valid == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
      if (!inRange) break;
      ++valid;
    }
    if (length > 0 && valid == static_cast<std::size_t>(length)) {
      out.append(reinterpret_cast<const char*>(data + i), valid);
    } else {
      out.append(kReplacement);
    }
    i += valid;
  }
}

}  // namespace

bool BinaryReader::Take(std::size_t count, const std::byte*& data) {
  // Comparing with remaining() rather than adding count to position_ keeps a huge count from
  // overflowing; position_ never passes the end, so the subtraction in remaining() cannot wrap.
  if (failed_ || count > remaining()) {
    failed_ = true;
    return false;
  }
  data = bytes_.data() + position_;
  position_ += count;
  return true;
}

bool BinaryReader::ReadLittleEndian(int count, std::uint64_t& out) {
  const std::byte* data = nullptr;
  if (!Take(static_cast<std::size_t>(count), data)) return false;
  std::uint64_t value = 0;
  // The lowest byte comes first: 34 12 00 00 gives 0x1234. Each byte is widened before the shift,
  // which reaches 56 for eight bytes.
  for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(data[i]) << (8 * i);
  out = value;
  return true;
}

bool BinaryReader::ReadUInt8(std::uint8_t& out) {
  std::uint64_t v = 0;
  if (!ReadLittleEndian(1, v)) return false;
  out = static_cast<std::uint8_t>(v);
  return true;
}

bool BinaryReader::ReadBool(bool& out) {
  std::uint8_t v = 0;
  if (!ReadUInt8(v)) return false;
  out = v != 0;
  return true;
}

bool BinaryReader::ReadInt32(std::int32_t& out) {
  std::uint64_t v = 0;
  if (!ReadLittleEndian(4, v)) return false;
  // Narrowed to 32 unsigned bits first, so that FF FF FF FF becomes -1.
  out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  return true;
}

bool BinaryReader::ReadInt64(std::int64_t& out) {
  std::uint64_t v = 0;
  if (!ReadLittleEndian(8, v)) return false;
  out = static_cast<std::int64_t>(v);
  return true;
}

bool BinaryReader::ReadFloat32(float& out) {
  std::uint64_t v = 0;
  if (!ReadLittleEndian(4, v)) return false;
  out = std::bit_cast<float>(static_cast<std::uint32_t>(v));
  return true;
}

bool BinaryReader::ReadFloat64(double& out) {
  std::uint64_t v = 0;
  if (!ReadLittleEndian(8, v)) return false;
  out = std::bit_cast<double>(v);
  return true;
}

bool BinaryReader::Read7BitEncodedInt(std::int32_t& out) {
  std::uint32_t value = 0;
  // Seven bits per byte, lowest group first: AC 02 gives 44 + (2 << 7) = 300. A fifth byte of at
  // most 0x07 has no continuation bit and so ends the number, at 2147483647 or less.
  for (int shift = 0; shift < 35; shift += 7) {
    std::uint8_t b = 0;
    if (!ReadUInt8(b)) return false;
    // The fifth byte may carry only the top bits of a non-negative int32.
    if (shift == 28 && b > 0x07) break;
    value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) {
      out = static_cast<std::int32_t>(value);
      return true;
    }
  }
  failed_ = true;
  return false;
}

bool BinaryReader::ReadString(std::string& out) {
  std::int32_t length = 0;
  if (!Read7BitEncodedInt(length)) return false;
  const std::byte* data = nullptr;
  // The varint is never negative, so the cast cannot produce a huge count, and Take checks it
  // against the bytes left before any text is built.
  if (!Take(static_cast<std::size_t>(length), data)) return false;
  std::string text;
  AppendSanitizedUtf8(text, data, static_cast<std::size_t>(length));
  out = std::move(text);
  return true;
}

bool BinaryReader::ReadDateTime(DateTime& out) {
  std::int64_t binary = 0;
  if (!ReadInt64(binary)) return false;
  auto value = DateTime::FromBinary(binary);
  if (!value) {
    failed_ = true;
    return false;
  }
  out = *value;
  return true;
}

bool BinaryReader::ReadCount(std::size_t elementMinSize, std::int32_t& out) {
  std::int32_t count = 0;
  if (!ReadInt32(count)) return false;
  if (count < 0) count = 0;
  // Divides instead of multiplying, so a large count cannot overflow: with 10 bytes left and
  // elements of at least 4, a count of 2 passes and 3 fails. An elementMinSize of 0 skips the
  // check.
  if (elementMinSize > 0 && static_cast<std::size_t>(count) > remaining() / elementMinSize) {
    failed_ = true;
    return false;
  }
  out = count;
  return true;
}

bool BinaryReader::Skip(std::size_t count) {
  const std::byte* data = nullptr;
  return Take(count, data);
}

}  // namespace tb
