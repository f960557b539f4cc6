// Shared helpers of the archive tests: a temporary data folder, a fixed UTC
// clock, a builder of hand-made file images and save/load through files.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/storage/BinaryWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "foundation/FileArchiveBase.h"

namespace archivetest {

using Bytes = std::vector<std::byte>;

inline constexpr tb::Ticks kUtcBit = tb::Ticks{1} << 62;
// 2024-01-01 00:00:00 UTC
inline constexpr tb::Ticks kStartTicks = 638'396'640'000'000'000;

// Makes a data folder of its own and a UTC clock that tests move by hand.
class ArchiveEnvironment {
 public:
  ArchiveEnvironment() {
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() / ("tb-archive-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::Clock::SetSources([this] { return now_; }, [this] { return now_; });
  }
  ~ArchiveEnvironment() {
    tb::Clock::Reset();
    tb::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(folder_, ec);
  }
  ArchiveEnvironment(const ArchiveEnvironment&) = delete;
  ArchiveEnvironment& operator=(const ArchiveEnvironment&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  tb::Ticks now() const { return now_; }
  void SetNow(tb::Ticks ticks) { now_ = ticks; }
  void AdvanceSeconds(double seconds) { now_ += static_cast<tb::Ticks>(seconds * tb::kTicksPerSecond); }

 private:
  std::filesystem::path folder_;
  tb::Ticks now_ = kStartTicks;
};

// A file image written field by field, the way the layouts list them.
class Image {
 public:
  Image& I32(std::int32_t v) {
    return Do([&] { w_.WriteInt32(v); });
  }
  Image& I64(std::int64_t v) {
    return Do([&] { w_.WriteInt64(v); });
  }
  Image& U8(std::uint8_t v) {
    return Do([&] { w_.WriteUInt8(v); });
  }
  Image& F32(float v) {
    return Do([&] { w_.WriteFloat32(v); });
  }
  Image& F64(double v) {
    return Do([&] { w_.WriteFloat64(v); });
  }
  Image& Str(const std::string& s) {
    return Do([&] { w_.WriteString(s); });
  }
  Image& UtcTime(tb::Ticks ticks) { return I64(ticks | kUtcBit); }
  Image& Raw(std::initializer_list<int> bytes) {
    for (int b : bytes) w_.WriteUInt8(static_cast<std::uint8_t>(b));
    return *this;
  }
  Bytes bytes() const { return Bytes(w_.bytes().begin(), w_.bytes().end()); }
  std::size_t size() const { return w_.size(); }

 private:
  template <class Fn>
  Image& Do(Fn fn) {
    fn();
    return *this;
  }
  tb::BinaryWriter w_;
};

// Caps the size of files this process may write, so that a write fails midway.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

inline Bytes SaveToBytes(FileArchiveBase& archive) {
  tb::BinaryWriter writer;
  archive.Save(writer);
  return writer.Take();
}

// Writes `bytes` to `path` (plainly: tests need no durability) and loads the archive from that file.
inline bool LoadFromBytes(FileArchiveBase& archive, const std::string& path, const Bytes& bytes) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return archive.Load(path);
}

inline Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

}  // namespace archivetest
