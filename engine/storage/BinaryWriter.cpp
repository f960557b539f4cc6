/*
 * Appends numbers lowest byte first, and strings as a varint byte count plus their bytes, to one
 * growing vector.
 */
#include "engine/storage/BinaryWriter.h"

#include <bit>

namespace tb {

void BinaryWriter::WriteLittleEndian(std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) WriteUInt8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteFloat32(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4); }
void BinaryWriter::WriteFloat64(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8); }

void BinaryWriter::Write7BitEncodedInt(std::uint32_t value) {
  while (value >= 0x80) {
    // The cast keeps the low eight bits, and the top one says that more follow: 300 writes AC,
    // then 300 >> 7 = 2 writes 02.
    WriteUInt8(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  WriteUInt8(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
  Write7BitEncodedInt(static_cast<std::uint32_t>(text.size()));
  WriteBytes(std::as_bytes(std::span(text.data(), text.size())));
}

}  // namespace tb
