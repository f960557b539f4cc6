/*
 * Ends the process on a failed property, mutes the log, and keeps a scratch folder named by
 * process id, so that fuzzers running side by side do not empty each other's files.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace fuzz {

void Check(bool ok, std::string_view what) {
  if (ok) return;
  // The precision bounds the print, since a string_view need not end in a null.
  std::fprintf(stderr, "fuzz property failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void SilenceLog() {
  tb::SetLogSink([](tb::LogLevel, std::string_view) {});
}

std::filesystem::path FreshScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tb-fuzz-" + std::to_string(::getpid()));
    // atexit takes a plain function pointer, so this lambda captures nothing and builds the path
    // again.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("tb-fuzz-" + std::to_string(::getpid())),
                                  ec);
    });
    return path;
  }();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder;
}

void WriteBytes(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(out), "cannot write a scratch file");
}

}  // namespace fuzz
