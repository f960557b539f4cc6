// Base of every save archive: one small binary file mirrored by one object for
// the whole run. The owner (ArchiveManager, the level and ad managers) calls
// Load once at start-up and Save after each change; the base reads and writes
// the file's signature and version, subclasses their fields in file order
// through _OnSave/_OnLoad.
//
// Load resets to the defaults first and returns false on a missing, foreign,
// older or damaged file; fields read before the point of failure keep what was
// read. Save writes through the platform's atomic write, so a failure (false)
// leaves both the old file and the in-memory values as they were; it is logged
// when saving that file starts failing and again when it works once more.
//
// A file that is there but cannot be read is not a damaged one: LoadFrom
// reports it as Unreadable, logs it once and keeps the file, that is, Save
// refuses to write over it for the rest of the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"
#include "foundation/OrderedSlotMap.h"

class FileArchiveBase {
 public:
  // What a load from a file found.
  enum class LoadResult {
    Loaded,
    Missing,     // no file there
    Unreadable,  // there, but it could not be read: kept
    Invalid,     // read, and not a whole file of this archive
  };
  struct LoadOutcome {
    LoadResult result = LoadResult::Missing;
    std::string problem;  // for Unreadable and Invalid: what was wrong, as a phrase
  };
  // No save file comes near this; a bigger file is not one of ours.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

  // Every file starts with the signature, then the version unless it has none.
  explicit FileArchiveBase(std::int32_t signature, std::optional<std::int32_t> version = std::nullopt)
      : _signature(signature), _version(version) {}
  virtual ~FileArchiveBase() = default;
  FileArchiveBase(const FileArchiveBase&) = delete;
  FileArchiveBase& operator=(const FileArchiveBase&) = delete;

  // True when LoadFrom finds the file Loaded.
  virtual bool Load(const std::string& strPath);
  LoadOutcome LoadFrom(const std::string& strPath);
  virtual bool Load(tb::BinaryReader& reader);
  virtual bool Save(const std::string& strPath);
  virtual bool Save(tb::BinaryWriter& writer);

  // Save to `strPath` refuses (false, nothing written) for the rest of the
  // run, so that a file that could not be read or set aside is never replaced
  // by defaults. LoadFrom keeps an unreadable file; loading it later lifts it.
  void KeepFile(const std::string& strPath) { _keptPath = strPath; }
  bool IsFileKept(const std::string& strPath) const { return !strPath.empty() && strPath == _keptPath; }

  void Cleanup() { _OnClear(); }
  void Initialize() { _OnClear(); }
  void Uninitialize() { _OnClear(); }

  // Unused scrambler kept with the format: decoding an encoded value gives it back.
  std::int32_t _Encode(std::int32_t value) const;
  std::int32_t _Decode(std::int32_t value) const;
  std::int64_t _Encode(std::int64_t value) const { return value; }
  std::int64_t _Decode(std::int64_t value) const { return value; }

 protected:
  virtual void _OnClear() {}
  virtual bool _OnLoad(tb::BinaryReader& reader) = 0;
  virtual bool _OnSave(tb::BinaryWriter& writer) = 0;
  // Encodes and writes atomically; false (logged) keeps the old file and the
  // values. False without writing for a kept file.
  bool _WriteFile(const std::string& strPath);

  // Timestamps are stored as UTC and read back as UTC, whatever kind bits the file holds.
  static bool _ReadUtcTime(tb::BinaryReader& reader, tb::DateTime& out);
  static void _WriteUtcTime(tb::BinaryWriter& writer, const tb::DateTime& time) {
    writer.WriteDateTime(tb::DateTime(time.ticks(), tb::DateTimeKind::Utc));
  }
  // float64 on disk, float32 in memory; values beyond float range become infinite.
  static bool _ReadNarrowedFloat(tb::BinaryReader& reader, float& out);
  static bool _ReadInt32Map(tb::BinaryReader& reader, OrderedSlotMap<std::int32_t, std::int32_t>& map);
  static void _WriteInt32Map(tb::BinaryWriter& writer, const OrderedSlotMap<std::int32_t, std::int32_t>& map);

  // An int32 count, then entries read one at a time by `readEntry` (which
  // stores each as it is read). A negative count reads nothing; a count beyond
  // the file runs into its end and fails, keeping the entries read so far.
  template <class ReadEntry>
  static bool _ReadEntries(tb::BinaryReader& reader, ReadEntry&& readEntry) {
    std::int32_t count = 0;
    if (!reader.ReadInt32(count)) return false;
    for (std::int32_t i = 0; i < count; ++i) {
      if (!readEntry()) return false;
    }
    return true;
  }

  const std::int32_t _signature;
  const std::optional<std::int32_t> _version;

  // The same four values in every archive; nothing depends on them.
  std::int32_t intEncodeKey1 = 0x5A17C3E9;
  std::int32_t intEncodeKey2 = 0x1B2D4F68;
  std::int64_t longEncodeKey1 = 0x2F6B'1D93'A4C8'57E1;
  std::int64_t longEncodeKey2 = 0x7C31'E905'B2AF'46D8;

 private:
  // Signature, version, then the fields; `problem` says what stopped it.
  bool _LoadAll(tb::BinaryReader& reader, std::string& problem);
  bool _SaveAll(tb::BinaryWriter& writer);

  std::string _keptPath;
  std::optional<std::string> _failingPath;  // where saving fails (reported once)
};
