// Whole-file reads and crash-safe writes for save files and preferences.
// A write goes to a temporary file beside the target, is flushed to disk and
// then renamed over the target, so a kill mid-write leaves the old file whole.
// A kill can still leave the temporary file itself: RemoveLeftoverTempFiles
// clears them when the data folder is opened.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// False (with an error naming the file logged) when anything fails; the old
// file is then untouched and no temporary file is left behind. A target that
// exists and is not a regular file (a device, a pipe, a folder; a link is
// followed) is refused, since the rename would put a file in its place.
// Writes into a data folder already reported unusable fail without logging again.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text);
// Whether WriteFileAtomic would write `path` (nothing there, or a regular
// file); `error` says why not.
bool CanReplace(const std::filesystem::path& path, std::string& error);
// The same without logging: `error` says what failed, and stays empty when the
// data folder was already reported unusable.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes, std::string& error);

// What a whole-file read found. A file that exists but could not be read is
// not the same as a file that was read and holds nonsense: callers keep the
// first and may set the second aside.
struct FileRead {
  enum class Status {
    Ok,
    Missing,   // nothing at that path (or a parent is not a folder)
    Failed,    // there, but not a regular file or not readable
    TooLarge,  // a regular file bigger than the limit; nothing was read
  };
  Status status = Status::Missing;
  std::vector<std::byte> bytes;  // Ok only
  std::string error;             // why, for Failed and TooLarge
  bool ok() const { return status == Status::Ok; }
};

inline constexpr std::size_t kMaxReadBytes = 64u << 20;

// Reads a regular file of at most `limit` bytes. Logs nothing. Devices, pipes
// and folders are refused without being opened for reading.
FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t limit = kMaxReadBytes);

// Nullopt when the file is missing (silently) or unreadable (logged).
std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& path);

// The lexically normal form without a trailing separator: "a/./b/" is "a/b".
std::filesystem::path NormalPath(const std::filesystem::path& path);

// True for an existing regular file (or a link to one).
bool FileExists(const std::filesystem::path& path);

// True when a file was removed. A missing file is not an error; any other
// failure is logged.
bool DeleteFile(const std::filesystem::path& path);

// Moves a damaged file out of the way as <path><suffix>.1, .2, ... up to
// `copies`, never replacing an earlier copy. Returns the new path, or nullopt
// with `error` set (every number taken, or the rename refused); the file then
// stays where it was.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                  int copies, std::string& error);

// True for a name WriteFileAtomic gives its temporary files.
bool IsLeftoverTempFileName(std::string_view name);
// Removes the temporary files that interrupted writes left in `folder`; the
// number removed.
int RemoveLeftoverTempFiles(const std::filesystem::path& folder);
// Whether a file can be created in `folder` (tried, then removed); `error` says why not.
bool CanCreateFilesIn(const std::filesystem::path& folder, std::string& error);

// Test seam: makes the file layer fail the way a full disk (writes stop
// part-way), a read-only folder (no file can be created or renamed) or a
// failing disk (reads) would, or a folder the user may not enter (both: no file
// can be created or read), for every path or only for `target` and the files
// directly in it. None turns it off.
enum class FileFault { None, DiskFull, ReadOnlyFolder, ReadError, NoAccess };
void InjectFileFault(FileFault fault, std::filesystem::path target = {});
// Test seam: `hook` runs after every file WriteFileAtomic puts in place (a
// test may end the process there, as a kill right after that save would).
// An empty hook turns it off.
void SetAfterWriteHook(std::function<void(const std::filesystem::path&)> hook);

}  // namespace tb
