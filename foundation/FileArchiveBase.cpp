#include "foundation/FileArchiveBase.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/storage/File.h"

bool FileArchiveBase::Load(const std::string& strPath) {
  _OnClear();
  if (strPath.empty() || !tb::FileExists(strPath)) return false;
  auto bytes = tb::ReadFile(strPath);
  if (!bytes) return false;
  tb::BinaryReader reader(*bytes);
  return _OnLoad(reader);
}

bool FileArchiveBase::Load(tb::BinaryReader& reader) {
  bool ok = _OnLoad(reader);
  if (!ok) _OnClear();
  return ok;
}

bool FileArchiveBase::Save(const std::string& strPath) {
  if (strPath.empty()) return false;
  return _WriteFile(strPath);
}

bool FileArchiveBase::_WriteFile(const std::string& strPath) {
  tb::BinaryWriter writer;
  // A field writer that fails leaves the last good file and the values alone.
  if (!_OnSave(writer)) {
    tb::LogError("could not encode the save file " + strPath + "; the previous file is kept");
    return false;
  }
  return tb::WriteFileAtomic(strPath, writer.bytes());
}

bool FileArchiveBase::Save(tb::BinaryWriter& writer) {
  bool ok = _OnSave(writer);
  if (!ok) _OnClear();
  return ok;
}

// XOR with one key and rotation by the other: invertible for every value.
std::int32_t FileArchiveBase::_Encode(std::int32_t value) const {
  auto v = static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(intEncodeKey1);
  unsigned r = static_cast<std::uint32_t>(intEncodeKey2) & 31u;
  return static_cast<std::int32_t>(r ? (v << r | v >> (32 - r)) : v);
}

std::int32_t FileArchiveBase::_Decode(std::int32_t value) const {
  auto v = static_cast<std::uint32_t>(value);
  unsigned r = static_cast<std::uint32_t>(intEncodeKey2) & 31u;
  v = r ? (v >> r | v << (32 - r)) : v;
  return static_cast<std::int32_t>(v ^ static_cast<std::uint32_t>(intEncodeKey1));
}

bool FileArchiveBase::_ReadExpected(tb::BinaryReader& reader, std::int32_t expected) {
  std::int32_t value = 0;
  return reader.ReadInt32(value) && value == expected;
}

bool FileArchiveBase::_ReadUtcTime(tb::BinaryReader& reader, tb::DateTime& out) {
  tb::DateTime time;
  if (!reader.ReadDateTime(time)) return false;
  out = tb::DateTime(time.ticks(), tb::DateTimeKind::Utc);
  return true;
}

bool FileArchiveBase::_ReadNarrowedFloat(tb::BinaryReader& reader, float& out) {
  double value = 0;
  if (!reader.ReadFloat64(value)) return false;
  // Casting an out-of-range double to float is undefined; saturate to infinity as IEEE narrowing does.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    out = value < 0 ? -kInf : kInf;
  } else {
    out = static_cast<float>(value);
  }
  return true;
}

bool FileArchiveBase::_ReadInt32Map(tb::BinaryReader& reader, OrderedSlotMap<std::int32_t, std::int32_t>& map) {
  return _ReadEntries(reader, [&] {
    std::int32_t key = 0, value = 0;
    if (!reader.ReadInt32(key) || !reader.ReadInt32(value)) return false;
    map.Set(key, value);
    return true;
  });
}

void FileArchiveBase::_WriteInt32Map(tb::BinaryWriter& writer, const OrderedSlotMap<std::int32_t, std::int32_t>& map) {
  writer.WriteInt32(static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map) {
    writer.WriteInt32(key);
    writer.WriteInt32(value);
  }
}
