/*
 * Writes a file by filling a temporary one in the same folder and renaming it over the target, so
 * the path holds either the old content or the new. Reads take a whole file up to a limit. The
 * shorter overloads and ReadFile log what the detailed functions only return. TempPattern and
 * IsLeftoverTempFileName must agree on the name's shape, because RemoveLeftoverTempFiles deletes
 * by it. Injected faults and the write hook are process-wide state, which Faulty and
 * WriteFileAtomic consult.
 */
#include "engine/storage/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

namespace tb {
namespace {

std::string Describe(int error) { return std::strerror(error); }

constexpr std::string_view kTempMark = ".tmp.";
constexpr std::size_t kTempRandomChars = 6;  // mkstemp's XXXXXX

// For save.dat this gives .save.dat.tmp.XXXXXX beside the target. It has to be the same folder,
// since a rename cannot cross file systems.
std::string TempPattern(const std::filesystem::path& folder, const std::string& name) {
  return (folder / ("." + name + std::string(kTempMark) + std::string(kTempRandomChars, 'X'))).string();
}

struct InjectedFault {
  FileFault fault = FileFault::None;
  std::filesystem::path target;
  std::function<void(const std::filesystem::path&)> afterWrite;
};

InjectedFault& Injected() {
  static InjectedFault injected;
  return injected;
}

// True when the injected fault is `fault` and covers `path` (the target itself or a file directly in it).
bool Faulty(FileFault fault, const std::filesystem::path& path) {
  const InjectedFault& f = Injected();
  // NoAccess stands for both a read-only folder and a read error, so one injected fault makes
  // writes and reads fail.
  const bool denied =
      f.fault == FileFault::NoAccess && (fault == FileFault::ReadOnlyFolder || fault == FileFault::ReadError);
  if (f.fault != fault && !denied) return false;
  if (f.target.empty()) return true;
  // InjectFileFault stored the target in normal form, so the path needs the same form to compare
  // equal.
  const auto normal = NormalPath(path);
  return normal == f.target || normal.parent_path() == f.target;
}

bool WriteAll(int fd, const std::byte* data, std::size_t size, bool diskFull) {
  if (diskFull) {
    // Part of the data fits, then the disk is full.
    if (size > 1 && ::write(fd, data, size / 2) < 0) return false;
    // The caller builds its message from errno, so the simulated failure sets it as a real one
    // would.
    errno = ENOSPC;
    return false;
  }
  while (size > 0) {
    // write may take fewer bytes than asked, so the loop carries on from where it stopped; after
    // EINTR the same bytes are tried again.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; failure here does not undo the write.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// mkstemp, or EROFS under an injected read-only folder.
int MakeTemp(std::string& pattern, const std::filesystem::path& folder) {
  // Faulty matches a path or its parent, so a placeholder name inside the folder is enough to hit
  // a fault set on the folder. A fault set on one file in it does not match here.
  if (Faulty(FileFault::ReadOnlyFolder, folder / "x")) {
    errno = EROFS;
    return -1;
  }
  // mkstemp replaces the X characters in place, so the caller's string then holds the real name,
  // which it needs for the rename or unlink.
  return ::mkstemp(pattern.data());
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes, std::string& error) {
  error.clear();
  if (path.empty() || !path.has_filename()) {
    error = "it has no file name";
    return false;
  }
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // Leaves error empty, which the logging overload takes as a sign to say nothing.
  if (DataFolder::IsReportedUnusable(folder)) return false;  // said once, when the folder was opened
  // A rename would silently replace a pipe or socket at this path, so anything there that is not a
  // regular file is refused first.
  if (!CanReplace(path, error)) return false;
  std::string temp = TempPattern(folder, path.filename().string());
  int fd = MakeTemp(temp, folder);
  if (fd < 0) {
    error = "cannot create a temporary file: " + Describe(errno);
    return false;
  }
  ::fchmod(fd, 0644);
  const char* step = nullptr;
  if (!WriteAll(fd, bytes.data(), bytes.size(), Faulty(FileFault::DiskFull, path))) {
    step = "write";
  } else if (::fsync(fd) != 0) {
    step = "flush";
  }
  // Saved before close, which may change errno. A failing close is reported only when no earlier
  // step failed.
  int code = errno;
  if (::close(fd) != 0 && !step) {
    step = "close";
    code = errno;
  }
  if (!step && ::rename(temp.c_str(), path.c_str()) != 0) {
    step = "rename";
    code = errno;
  }
  // Whatever step failed, the target still has its old content, and only the temporary file has to
  // go.
  if (step) {
    ::unlink(temp.c_str());
    error = std::string(step) + " failed: " + Describe(code);
    return false;
  }
  SyncFolder(folder);
  if (Injected().afterWrite) Injected().afterWrite(path);
  return true;
}

bool CanReplace(const std::filesystem::path& path, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;  // nothing there (or the write will say why)
  if (S_ISREG(st.st_mode)) return true;
  error = S_ISDIR(st.st_mode) ? "it is a folder" : "it exists and is not a regular file";
  return false;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  std::string error;
  if (WriteFileAtomic(path, bytes, error)) return true;
  if (!error.empty()) LogError("cannot write " + path.string() + ": " + error);
  return false;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
  return WriteFileAtomic(path, std::as_bytes(std::span(text.data(), text.size())));
}

FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t limit) {
  FileRead read;
  // Clears the bytes, so a failure midway never hands out part of a file.
  auto fail = [&](FileRead::Status status, std::string error) {
    read.status = status;
    read.error = std::move(error);
    read.bytes.clear();
    return read;
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either;
    // both cases return the result as it was constructed, without an error text.
    if (errno == ENOENT || errno == ENOTDIR) return read;
    return fail(FileRead::Status::Failed, Describe(errno));
  }
  if (S_ISDIR(st.st_mode)) return fail(FileRead::Status::Failed, "it is a folder");
  if (!S_ISREG(st.st_mode)) return fail(FileRead::Status::Failed, "not a regular file");
  auto tooLarge = [&] {
    return fail(FileRead::Status::TooLarge, "larger than the limit of " + std::to_string(limit) + " bytes");
  };
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return tooLarge();
  if (Faulty(FileFault::ReadError, path)) return fail(FileRead::Status::Failed, Describe(EIO));
  // Non-blocking, in case a pipe took the file's place since the check.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(FileRead::Status::Failed, Describe(errno));
  // The first check was on the path; this one is on what was actually opened, and it refreshes the
  // size used for the reserve.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(FileRead::Status::Failed, "not a regular file");
  }
  read.bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::byte buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return fail(FileRead::Status::Failed, Describe(error));
    }
    if (n == 0) break;
    // Tested before the insert, so the result never exceeds the limit: with a limit of 100 and 90
    // bytes held, a chunk of 10 is kept and one of 11 is refused.
    if (read.bytes.size() + static_cast<std::size_t>(n) > limit) {  // it grew while being read
      ::close(fd);
      return tooLarge();
    }
    read.bytes.insert(read.bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  read.status = FileRead::Status::Ok;
  return read;
}

std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& path) {
  FileRead read = ReadWholeFile(path);
  // A missing file gives nullopt without a log line, unlike the failures below.
  if (read.status == FileRead::Status::Missing) return std::nullopt;
  if (!read.ok()) {
    LogError("cannot read " + path.string() + ": " + read.error);
    return std::nullopt;
  }
  return std::move(read.bytes);
}

std::filesystem::path NormalPath(const std::filesystem::path& path) {
  std::filesystem::path normal = path.lexically_normal();
  // A trailing slash leaves an empty file name, so "/data/saves/" is cut to "/data/saves" and both
  // spellings compare equal; the root stays as it is. The work is on the text alone, so links are
  // not resolved.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DeleteFile(const std::filesystem::path& path) {
  std::error_code ec;
  // Refused up front because std::filesystem::remove would also delete an empty folder.
  if (std::filesystem::is_directory(path, ec)) {
    LogError("cannot delete " + path.string() + ": it is a folder");
    return false;
  }
  // When nothing is there, remove returns false without setting ec, so a missing file gives false
  // and no log line.
  bool removed = std::filesystem::remove(path, ec);
  if (ec) LogError("cannot delete " + path.string() + ": " + ec.message());
  return removed;
}

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                  int copies, std::string& error) {
  if (Faulty(FileFault::ReadOnlyFolder, path)) {
    error = Describe(EROFS);
    return std::nullopt;
  }
  // With suffix ".bad" and 3 copies, save.dat goes to the first free name of save.dat.bad.1, .2
  // and .3; when all are taken it stays where it is.
  for (int n = 1; n <= copies; ++n) {
    std::filesystem::path aside = path.string() + std::string(suffix) + "." + std::to_string(n);
    // No-replace rename: an earlier copy is never lost, even to a race.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {  // a file system without it: link, then unlink
      // link also refuses an existing name, so this route cannot overwrite an earlier copy either.
      // EEXIST moves on to the next number, and other errors end the search.
      if (::link(path.c_str(), aside.c_str()) == 0) {
        ::unlink(path.c_str());
        return aside;
      }
      if (errno == EEXIST) continue;
    }
    error = Describe(errno);
    return std::nullopt;
  }
  error = "all " + std::to_string(copies) + " set-aside copies are taken";
  return std::nullopt;
}

bool IsLeftoverTempFileName(std::string_view name) {
  const std::size_t tail = kTempMark.size() + kTempRandomChars;
  // The shortest match has 13 characters: the dot, one for the name, five for the mark and six
  // random ones, as in ".a.tmp.Ab12Cd".
  if (name.size() < 2 + tail || name.front() != '.') return false;
  if (name.substr(name.size() - tail, kTempMark.size()) != kTempMark) return false;
  for (char c : name.substr(name.size() - kTempRandomChars))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

int RemoveLeftoverTempFiles(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Separate from ec, which ends the loop: an entry that cannot be examined is only skipped.
    std::error_code statEc;
    // is_regular_file follows links, so the second test is needed to leave a link with a matching
    // name alone.
    if (!it->is_regular_file(statEc) || it->is_symlink(statEc)) continue;
    if (!IsLeftoverTempFileName(it->path().filename().string())) continue;
    std::error_code removeEc;
    if (std::filesystem::remove(it->path(), removeEc)) ++removed;
  }
  return removed;
}

bool CanCreateFilesIn(const std::filesystem::path& folder, std::string& error) {
  // Creating a file also reveals a read-only file system, which permission bits do not show. If
  // the process dies before the unlink, the name has the leftover shape and the next cleanup
  // removes it.
  std::string probe = TempPattern(folder, "probe");
  int fd = MakeTemp(probe, folder);
  if (fd < 0) {
    error = Describe(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

void InjectFileFault(FileFault fault, std::filesystem::path target) {
  Injected().fault = fault;
  // An empty target stays empty, which Faulty takes as covering every path.
  Injected().target = target.empty() ? target : NormalPath(target);
}

void SetAfterWriteHook(std::function<void(const std::filesystem::path&)> hook) {
  Injected().afterWrite = std::move(hook);
}

}  // namespace tb
