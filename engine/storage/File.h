// Whole-file reads and crash-safe writes for save files and preferences.
// A write goes to a temporary file beside the target, is flushed to disk and
// then renamed over the target, so a kill mid-write leaves the old file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tb {

// False (with an error naming the file logged) when anything fails; the old
// file is then untouched and no temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// Nullopt when the file is missing (silently) or unreadable (logged).
std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& path);

// True for an existing regular file (or a link to one).
bool FileExists(const std::filesystem::path& path);

// True when a file was removed. A missing file is not an error; any other
// failure is logged.
bool DeleteFile(const std::filesystem::path& path);

}  // namespace tb
