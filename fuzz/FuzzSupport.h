// Shared by the fuzz targets: a failed property aborts with a message (so the
// fuzzer keeps the input), the log is silenced, and a scratch folder of this
// process holds the files a target writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace fuzz {

// Aborts with `what` unless `ok`.
void Check(bool ok, std::string_view what);
// Drops every log entry: loaders report bad input, and that is expected here.
void SilenceLog();
// A folder of this process under the temporary folder, emptied on each call.
std::filesystem::path FreshScratchFolder();
void WriteBytes(const std::filesystem::path& path, std::span<const std::byte> bytes);

inline std::span<const std::byte> Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const std::byte*>(data), size};
}
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
