// Where the executable looks for its content: beside itself, in the installed
// layout, then in the checkout it was built from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

TEST(ContentFoldersTest, BesideTheExecutableThenInstalledThenTheCheckout) {
  const std::vector<fs::path> folders = Resources::ContentFolders("/opt/tb/bin/toyblocks");
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[0], fs::path("/opt/tb/bin/content"));
  EXPECT_EQ(folders[1], fs::path("/opt/tb/share/toyblocks/content"));
  EXPECT_EQ(folders[2], Resources::DefaultRoot());
}

TEST(ContentFoldersTest, TheFirstFolderHoldingTheMarkerIsTaken) {
  const fs::path root = fs::temp_directory_path() / ("tb-content-" + std::to_string(::getpid()));
  const fs::path beside = root / "bin" / "content", installed = root / "share" / "toyblocks" / "content";
  fs::create_directories(beside / "Scenes");
  fs::create_directories(installed / "Scenes");
  const std::vector<fs::path> folders = Resources::ContentFolders(root / "bin" / "toyblocks");
  // A folder without the list, or with a folder in its place, does not count.
  fs::create_directories(beside / "Scenes" / "scenes.json");
  EXPECT_EQ(Resources::FirstHolding({beside, installed}, "Scenes/scenes.json"), std::nullopt);
  std::ofstream(installed / "Scenes" / "scenes.json") << "{}";
  EXPECT_EQ(Resources::FirstHolding(folders, "Scenes/scenes.json"), installed);
  fs::remove_all(beside / "Scenes" / "scenes.json");
  std::ofstream(beside / "Scenes" / "scenes.json") << "{}";
  EXPECT_EQ(Resources::FirstHolding(folders, "Scenes/scenes.json"), beside);
  EXPECT_EQ(Resources::FirstHolding({}, "Scenes/scenes.json"), std::nullopt);
  fs::remove_all(root);
}

}  // namespace
}  // namespace tb
