#include "engine/storage/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace tb {
namespace {

std::string Describe(int error) { return std::strerror(error); }

bool WriteAll(int fd, const std::byte* data, std::size_t size) {
  while (size > 0) {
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

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  if (path.empty() || !path.has_filename()) {
    LogError("cannot write a file without a name: '" + path.string() + "'");
    return false;
  }
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::string temp = (folder / ("." + path.filename().string() + ".tmp.XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    LogError("cannot write " + path.string() + ": cannot create a temporary file: " + Describe(errno));
    return false;
  }
  ::fchmod(fd, 0644);
  const char* step = nullptr;
  if (!WriteAll(fd, bytes.data(), bytes.size())) {
    step = "write";
  } else if (::fsync(fd) != 0) {
    step = "flush";
  }
  int error = errno;
  if (::close(fd) != 0 && !step) {
    step = "close";
    error = errno;
  }
  if (!step && ::rename(temp.c_str(), path.c_str()) != 0) {
    step = "rename";
    error = errno;
  }
  if (step) {
    ::unlink(temp.c_str());
    LogError("cannot write " + path.string() + ": " + step + " failed: " + Describe(error));
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
  return WriteFileAtomic(path, std::as_bytes(std::span(text.data(), text.size())));
}

std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path, ec)) {
    LogError("cannot open " + path.string());
    return std::nullopt;
  }
  std::vector<std::byte> bytes;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    auto got = reinterpret_cast<const std::byte*>(buffer);
    bytes.insert(bytes.end(), got, got + in.gcount());
  }
  if (in.bad()) {
    LogError("cannot read " + path.string());
    return std::nullopt;
  }
  return bytes;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DeleteFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    LogError("cannot delete " + path.string() + ": it is a folder");
    return false;
  }
  bool removed = std::filesystem::remove(path, ec);
  if (ec) LogError("cannot delete " + path.string() + ": " + ec.message());
  return removed;
}

}  // namespace tb
