// A fresh folder under the system temp folder, removed again on destruction.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace tbtest {

// Owns one folder from construction to destruction. Copying is deleted because two owners would
// both remove the same path.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    // Two random draws go into the name, so test processes running side by side are unlikely to
    // meet in one folder.
    path_ = std::filesystem::temp_directory_path() / ("tb-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken rights away from the folder, so owner rights are added back before
    // removal. Passing ec keeps filesystem errors from being thrown out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tbtest
