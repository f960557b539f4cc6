#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/Log.h"

namespace tb {
namespace {

std::filesystem::path& Override() {
  static std::filesystem::path p;
  return p;
}

std::filesystem::path FromEnvironment() {
  // Relative values are ignored, as the XDG rules ask.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "toyblocks";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "toyblocks";
  return std::filesystem::current_path() / "toyblocks-data";
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  std::filesystem::path folder = Override().empty() ? FromEnvironment() : Override();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) LogError("cannot create the data folder " + folder.string() + ": " + ec.message());
  }
  return folder;
}

void DataFolder::SetOverride(std::filesystem::path path) { Override() = std::move(path); }

}  // namespace tb
