// Bounds-checked little-endian decoder for save files, the counterpart of
// BinaryWriter. Files are untrusted: every read reports success, a failed
// read leaves its output untouched and makes every later read fail as well
// (sticky), and no count or length from the data sizes an allocation beyond
// the bytes that are left.
//
// Strings: a 7-bit varint byte count of at most 5 bytes that decodes to a
// non-negative int32, then that many bytes. Invalid UTF-8 does not fail the
// read: each ill-formed sequence becomes U+FFFD, as the managed runtime's
// reader does, so everything downstream may assume valid UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/base/DateTime.h"

namespace tb {

class BinaryReader {
 public:
  // The reader does not copy: `bytes` must outlive it.
  explicit BinaryReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  bool ReadUInt8(std::uint8_t& out);
  // Any non-zero byte is true.
  bool ReadBool(bool& out);
  bool ReadInt32(std::int32_t& out);
  bool ReadInt64(std::int64_t& out);
  bool ReadFloat32(float& out);
  bool ReadFloat64(double& out);
  bool Read7BitEncodedInt(std::int32_t& out);
  bool ReadString(std::string& out);
  // Fails when the ticks lie outside 0001-01-01 .. 9999-12-31.
  bool ReadDateTime(DateTime& out);
  // An int32 element count whose elements, each at least `elementMinSize`
  // bytes, must fit in the bytes left; a negative count reads as 0.
  bool ReadCount(std::size_t elementMinSize, std::int32_t& out);
  bool Skip(std::size_t count);

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool failed() const { return failed_; }
  bool ok() const { return !failed_; }

 private:
  // Fails (sticky) unless `count` more bytes are there.
  bool Take(std::size_t count, const std::byte*& data);
  bool ReadLittleEndian(int count, std::uint64_t& out);

  std::span<const std::byte> bytes_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

}  // namespace tb
