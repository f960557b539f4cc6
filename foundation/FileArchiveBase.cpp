/*
 * Turns a save file into field values and back, keeping path handling apart from byte handling.
 * LoadFrom reads the whole file into memory before _LoadAll checks the header and hands the rest
 * to _OnLoad; _WriteFile encodes everything through _SaveAll before it touches the disk. A failed
 * read sets _keptPath, which blocks later writes to that path, while _failingPath only decides
 * what is logged. The static helpers code single fields, and subclasses must call them in the same
 * order on both sides.
 */
#include "foundation/FileArchiveBase.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"

namespace {

// The unsigned cast matches PRIX32 and shows negative values as their bit pattern: -1 becomes
// 0xFFFFFFFF. Those ten characters and the terminator fit the buffer.
std::string Hex(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08" PRIX32, static_cast<std::uint32_t>(value));
  return text;
}

}  // namespace

bool FileArchiveBase::Load(const std::string& strPath) { return LoadFrom(strPath).result == LoadResult::Loaded; }

FileArchiveBase::LoadOutcome FileArchiveBase::LoadFrom(const std::string& strPath) {
  // Comes before the path check, so even an empty path resets the fields. That path then returns
  // the default outcome, Missing with no problem text.
  _OnClear();
  if (strPath.empty()) return {};
  tb::FileRead read = tb::ReadWholeFile(strPath, kMaxFileBytes);
  switch (read.status) {
    case tb::FileRead::Status::Missing:
      return {};
    case tb::FileRead::Status::Failed:
      // Marked before the folder check, so the file is protected even when the warning is left
      // out.
      KeepFile(strPath);
      // A folder reported unusable at start says it for every file in it.
      if (tb::DataFolder::IsReportedUnusable(std::filesystem::path(strPath).parent_path()))
        return {LoadResult::Unreadable, read.error};
      tb::LogWarning("cannot read the save file " + strPath + " (" + read.error +
                     "); the game goes on from the defaults, and the file is kept: it is not written in this run");
      return {LoadResult::Unreadable, read.error};
    case tb::FileRead::Status::TooLarge:
      return {LoadResult::Invalid, "is " + read.error};
    case tb::FileRead::Status::Ok:
      break;
  }
  tb::BinaryReader reader(read.bytes);
  LoadOutcome outcome;
  if (!_LoadAll(reader, outcome.problem)) {
    outcome.result = LoadResult::Invalid;
    return outcome;
  }
  // Only one kept path is remembered, so loading a different file must not lift the hold on this
  // one.
  if (IsFileKept(strPath)) _keptPath.clear();
  outcome.result = LoadResult::Loaded;
  return outcome;
}

bool FileArchiveBase::_LoadAll(tb::BinaryReader& reader, std::string& problem) {
  std::int32_t value = 0;
  if (!reader.ReadInt32(value)) {
    problem = "is too short to be a save file";
    return false;
  }
  if (value != _signature) {
    problem = "is not this kind of save file (it starts with " + Hex(value) + ", not " + Hex(_signature) + ")";
    return false;
  }
  if (_version) {
    if (!reader.ReadInt32(value)) {
      problem = "ends after its signature";
      return false;
    }
    if (value != *_version) {
      problem = "has version " + std::to_string(value) + " where version " + std::to_string(*_version) + " is read";
      return false;
    }
  }
  // Only the result of _OnLoad counts: bytes left over after the last field do not fail the load.
  if (!_OnLoad(reader)) {
    problem = "is damaged or cut short (reading stopped at byte " + std::to_string(reader.position()) + " of " +
              std::to_string(reader.position() + reader.remaining()) + ")";
    return false;
  }
  return true;
}

// Clears after a failure instead of before the read, unlike LoadFrom. On failure no partly read
// fields remain, but on success _OnLoad has run over whatever the object already held.
bool FileArchiveBase::Load(tb::BinaryReader& reader) {
  std::string problem;
  bool ok = _LoadAll(reader, problem);
  if (!ok) _OnClear();
  return ok;
}

bool FileArchiveBase::Save(const std::string& strPath) {
  if (strPath.empty()) return false;
  return _WriteFile(strPath);
}

// Must mirror the order in _LoadAll: signature, version if there is one, then fields.
bool FileArchiveBase::_SaveAll(tb::BinaryWriter& writer) {
  writer.WriteInt32(_signature);
  if (_version) writer.WriteInt32(*_version);
  return _OnSave(writer);
}

bool FileArchiveBase::_WriteFile(const std::string& strPath) {
  if (IsFileKept(strPath)) return false;  // reported when it could not be read
  tb::BinaryWriter writer;
  // A field writer that fails leaves the last good file and the values alone.
  if (!_SaveAll(writer)) {
    tb::LogError("could not encode the save file " + strPath + "; the previous file is kept");
    return false;
  }
  std::string error;
  if (tb::WriteFileAtomic(strPath, writer.bytes(), error)) {
    if (_failingPath == strPath) {
      tb::LogInfo("the save file " + strPath + " is written again");
      _failingPath.reset();
    }
    return true;
  }
  // Once when saving starts failing, not at every change meanwhile.
  if (!error.empty() && _failingPath != strPath) {
    tb::LogError("cannot write the save file " + strPath + ": " + error +
                 "; the game keeps its values and goes on, and says when the file is written again");
    // Holds one path at a time; a failure on another path replaces it and is logged in its turn.
    _failingPath = strPath;
  }
  return false;
}

// A failed encode resets the fields here, whereas the path form leaves them alone. The writer may
// already hold the header and some fields.
bool FileArchiveBase::Save(tb::BinaryWriter& writer) {
  bool ok = _SaveAll(writer);
  if (!ok) _OnClear();
  return ok;
}

// XOR with one key and rotation by the other: invertible for every value.
std::int32_t FileArchiveBase::_Encode(std::int32_t value) const {
  auto v = static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(intEncodeKey1);
  // Keeps the rotation within 0 to 31; the present key gives 8. Zero is handled apart below
  // because shifting a 32-bit value by 32 is undefined.
  unsigned r = static_cast<std::uint32_t>(intEncodeKey2) & 31u;
  return static_cast<std::int32_t>(r ? (v << r | v >> (32 - r)) : v);
}

std::int32_t FileArchiveBase::_Decode(std::int32_t value) const {
  auto v = static_cast<std::uint32_t>(value);
  unsigned r = static_cast<std::uint32_t>(intEncodeKey2) & 31u;
  // Undoes the steps of _Encode in reverse: the rotation first, then the XOR.
  v = r ? (v >> r | v << (32 - r)) : v;
  return static_cast<std::int32_t>(v ^ static_cast<std::uint32_t>(intEncodeKey1));
}

bool FileArchiveBase::_ReadUtcTime(tb::BinaryReader& reader, tb::DateTime& out) {
  tb::DateTime time;
  if (!reader.ReadDateTime(time)) return false;
  // Keeps the ticks and replaces only the kind, so no time zone shift is applied. After a failed
  // read `out` is untouched.
  out = tb::DateTime(time.ticks(), tb::DateTimeKind::Utc);
  return true;
}

// 1e39 becomes infinity and -1e39 negative infinity. NaN fails the range comparison and goes
// through the plain cast, staying NaN.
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
    // Both halves must be read before anything is stored. With a count of 3 and only two whole
    // pairs in the file, two entries are set and the read fails.
    if (!reader.ReadInt32(key) || !reader.ReadInt32(value)) return false;
    map.Set(key, value);
    return true;
  });
}

// Writes the layout _ReadInt32Map expects, in the map's iteration order: two entries take 4 + 2 *
// 8 = 20 bytes.
void FileArchiveBase::_WriteInt32Map(tb::BinaryWriter& writer, const OrderedSlotMap<std::int32_t, std::int32_t>& map) {
  writer.WriteInt32(static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map) {
    writer.WriteInt32(key);
    writer.WriteInt32(value);
  }
}
