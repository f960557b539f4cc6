/*
 * Chooses the data folder, prepares it once and remembers the outcome. Current() picks the
 * override or the environment's path; Open() creates, cleans and probes that folder, then stores
 * its normal path and verdict in Opened(). Path() calls Open() when the stored folder is not the
 * current one, and WriteFileAtomic asks IsReportedUnusable whether to stay quiet.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/File.h"

namespace tb {
namespace {

struct OpenedFolder {
  std::filesystem::path folder;
  bool usable = true;
};

std::filesystem::path& Override() {
  static std::filesystem::path p;
  return p;
}

std::optional<OpenedFolder>& Opened() {
  static std::optional<OpenedFolder> opened;
  return opened;
}

std::filesystem::path FromEnvironment() {
  // Relative values are ignored, as the XDG rules ask.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "toyblocks";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "toyblocks";
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);  // may be gone
  return (ec ? std::filesystem::path(".") : here) / "toyblocks-data";
}

std::filesystem::path Current() { return Override().empty() ? FromEnvironment() : Override(); }

}  // namespace

std::filesystem::path DataFolder::Path() {
  std::filesystem::path folder = Current();
  // The comparison also catches a change in the environment since the last call.
  if (!Opened() || Opened()->folder != NormalPath(folder)) Open();
  return folder;
}

void DataFolder::SetOverride(std::filesystem::path path) {
  Override() = std::move(path);
  // Dropped even when the same path is set again, so the next use probes the folder afresh.
  Opened().reset();
}

bool DataFolder::Open() {
  const std::filesystem::path folder = Current();
  const std::filesystem::path normal = NormalPath(folder);
  // A repeated call gives the stored verdict without looking at the disk again, so a folder that
  // was unusable stays so until SetOverride or a different path.
  if (Opened() && Opened()->folder == normal) return Opened()->usable;
  std::string problem;
  std::error_code ec;
  if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
    problem = "it is not a folder";
  } else if (!std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) problem = "it cannot be created: " + ec.message();
  }
  if (problem.empty()) {
    if (int removed = RemoveLeftoverTempFiles(folder))
      LogInfo("removed " + std::to_string(removed) + " temporary file(s) of interrupted saves from " + folder.string());
    std::string error;
    if (!CanCreateFilesIn(folder, error)) problem = "no file can be created in it: " + error;
  }
  // Stored for a failure too: this is what makes IsReportedUnusable true and keeps later calls
  // from logging the error again.
  Opened() = OpenedFolder{normal, problem.empty()};
  if (!problem.empty())
    LogError("the data folder " + folder.string() + " cannot be used (" + problem +
             "); the game runs on without saving anything");
  return problem.empty();
}

bool DataFolder::IsReportedUnusable(const std::filesystem::path& folder) {
  return Opened() && !Opened()->usable && Opened()->folder == NormalPath(folder);
}

}  // namespace tb
