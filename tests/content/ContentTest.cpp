// Every file under content/ loads without error, through the loader of its
// folder. A file in a folder with no loader fails: add the loader here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Json.h"
#include "services/Fernloom/KXConfig.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace {

namespace fs = std::filesystem;

// Picks a loader for each content file by the first folder of its path, then checks that the load
// succeeded and logged no error. Typed assets go through LoadAsset, which asks the engine's cache
// for that type and takes null as failure. The other two tests read the boot list and the hub's
// template as plain JSON; the boot list's scenes are then loaded one after another in a single
// engine.
template <class A>
bool LoadAsset(tb::Engine& engine, const std::string& path) {
  return engine.System<tb::AssetCache<A>>().Load(path) != nullptr;
}

TEST(Content, EveryFileLoads) {
  tb::testing::CheckedEngine engine;
  const fs::path root = TB_CONTENT_DIR;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), root);
    // The first path component decides: Prefabs/Effect/A.json belongs to Prefabs. A file lying
    // directly in the root yields its own file name here.
    const std::string folder = rel.begin()->string();
    std::string path = rel.generic_string();
    SCOPED_TRACE(path);
    ASSERT_EQ(rel.extension(), ".json");
    // Loaders take paths without the extension: Levels/A.json becomes Levels/A. Cutting five
    // characters is right only because the assertion above has ended the test for any other
    // extension.
    path = path.substr(0, path.size() - 5);
    ++files;
    // A fresh capture for each file ties a logged error to the file that caused it.
    tb::LogCapture log;
    if (path == "Scenes/scenes") {
      continue;  // the boot list, read by the executable
    } else if (folder == "Scenes") {
      EXPECT_TRUE(engine.resources().LoadScene(rel.stem().string()));
    } else if (folder == "Prefabs" || folder == "Levels" || folder == "BonusLevels") {
      EXPECT_TRUE(engine.resources().Load(path));
    } else if (folder == "Materials") {
      EXPECT_TRUE(LoadAsset<tb::Material>(engine, path));
    } else if (folder == "Textures") {
      EXPECT_TRUE(LoadAsset<tb::Texture2D>(engine, path));
    } else if (folder == "Sprites") {
      EXPECT_TRUE(LoadAsset<tb::Sprite>(engine, path));
    } else if (folder == "Meshes") {
      EXPECT_TRUE(LoadAsset<tb::Mesh>(engine, path));
    } else if (folder == "Audio") {
      EXPECT_TRUE(LoadAsset<tb::AudioClip>(engine, path));
    } else if (path == KXConfig::kAssetPath) {
      // This exact path is compared before the Fernloom folder is, so the config reaches its own
      // loader even if it lies there.
      EXPECT_TRUE(LoadAsset<KXConfig>(engine, path));
    } else if (folder == "Fernloom") {
      EXPECT_TRUE(engine.resources().Load(path));
    } else if (folder == "I18n" || folder == "I18nBase") {
      std::ifstream table(entry.path());
      // With exceptions off, broken JSON gives a discarded value, which is not an object and so
      // fails the assertion below.
      const tb::Json doc = tb::Json::parse(table, nullptr, false);
      ASSERT_TRUE(doc.is_object()) << "a translation table is an object of texts";
      for (const auto& [key, text] : doc.items()) EXPECT_TRUE(text.is_string()) << key;
    } else {
      ADD_FAILURE() << "no loader for the folder " << folder;
    }
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  }
  EXPECT_GT(files, 0);
}

TEST(Content, BootListNamesLoadableScenes) {
  // Declared before the engine so that it is destroyed after it.
  archivetest::ArchiveEnvironment data;  // the first scene's hub writes the save files
  tb::testing::CheckedEngine engine;
  std::ifstream in(fs::path(TB_CONTENT_DIR) / "Scenes" / "scenes.json");
  tb::Json doc = tb::Json::parse(in, nullptr, false);
  ASSERT_TRUE(doc.contains("scenes"));
  // An empty list would let the loop below pass without loading a scene.
  ASSERT_FALSE(doc["scenes"].empty());
  for (const auto& name : doc["scenes"]) EXPECT_TRUE(engine.LoadSceneNow(name.get<std::string>())) << name;
}

// The ad stand-in is scripted from the hub's template: every setting is there to edit.
TEST(Content, TheHubsAdStandInCarriesEveryOneOfItsSettings) {
  std::ifstream in(fs::path(TB_CONTENT_DIR) / "Prefabs" / "Managers.json");
  const tb::Json doc = tb::Json::parse(in, nullptr, false);
  ASSERT_TRUE(doc.contains("components"));
  const tb::Json* standIn = nullptr;
  for (const tb::Json& c : doc["components"])
    if (c.value("type", "") == "ADManagerStandIn") standIn = &c;
  // Stops here when no component matched, before the pointer is used.
  ASSERT_NE(standIn, nullptr);
  // Only the presence of each key is checked; its value may be anything.
  for (const char* key : {"interstitialReady", "rewardReady", "loadAnswer", "rewarded", "displayFails", "adSeconds",
                          "_interstitialShowAutomatically", "_interstitialInitialDelay",
                          "_interstitialAutoMinimumPeriod", "_showInterstitalAutoPeriod"})
    EXPECT_TRUE(standIn->contains(key)) << key;
}

}  // namespace
