// Little-endian encoder for save files, byte-compatible with the managed
// runtime's binary writer: fixed-size numbers without padding, bools as one
// byte, strings as a 7-bit varint byte count followed by UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"

namespace tb {

class BinaryWriter {
 public:
  void WriteUInt8(std::uint8_t value) { bytes_.push_back(static_cast<std::byte>(value)); }
  void WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }
  void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
  void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
  void WriteFloat32(float value);
  void WriteFloat64(double value);
  // The text's bytes are written as they are (callers hold UTF-8).
  void WriteString(std::string_view text);
  void Write7BitEncodedInt(std::uint32_t value);
  void WriteDateTime(const DateTime& value) { WriteInt64(value.ToBinary()); }
  void WriteBytes(std::span<const std::byte> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  std::span<const std::byte> bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  std::vector<std::byte> Take() { return std::move(bytes_); }

 private:
  void WriteLittleEndian(std::uint64_t value, int count);

  std::vector<std::byte> bytes_;
};

}  // namespace tb
