// The display as data: the document names the scene, every object with its
// world position and whether it shows, the shown labels, the menu mode, the
// run state and the saved values; and it is written to a file.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Label3D.h"
#include "engine/storage/File.h"
#include "engine/ui/Text.h"
#include "foundation/GameState.h"
#include "level/ScreenDump.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class ScreenDumpTest : public LevelTest {
 protected:
  // The object of `path` in the document; null when absent.
  static const tb::Json* ObjectAt(const tb::Json& doc, const std::string& path) {
    for (const tb::Json& o : doc["objects"])
      if (o["path"] == path) return &o;
    return nullptr;
  }
};

TEST_F(ScreenDumpTest, ObjectsLabelsAndStateOfTheFrame) {
  tb::SceneObject* root = tb::SceneObject::Create("Root");
  root->transform()->set_position(tb::Vec3(1, 2, 3));
  tb::SceneObject* shown = tb::SceneObject::Create("Shown", root);
  shown->transform()->set_localPosition(tb::Vec3(0, 1, 0));
  shown->AddComponent<tb::Label3D>()->text = "42";
  tb::SceneObject* hidden = tb::SceneObject::Create("Hidden", root);
  hidden->AddComponent<tb::Text>()->set_text("not shown");
  hidden->SetActive(false);
  GameState::gameState = GameState::State::Playing;
  Step(1);

  const tb::Json doc = ScreenDump::Capture(*engine);
  EXPECT_EQ(doc["frame"], 1);
  EXPECT_EQ(doc["gameState"]["state"], "Playing");
  EXPECT_TRUE(doc["uiMode"].is_null());  // no play scene
  const tb::Json* shownObject = ObjectAt(doc, "Root/Shown");
  ASSERT_NE(shownObject, nullptr);
  EXPECT_EQ((*shownObject)["position"], tb::Json::array({1.0f, 3.0f, 3.0f}));
  EXPECT_EQ((*shownObject)["active"], true);
  ASSERT_NE(ObjectAt(doc, "Root/Hidden"), nullptr);
  EXPECT_EQ((*ObjectAt(doc, "Root/Hidden"))["active"], false);
  ASSERT_EQ(doc["labels"].size(), 1u);  // the hidden one is not on screen
  EXPECT_EQ(doc["labels"][0]["path"], "Root/Shown");
  EXPECT_EQ(doc["labels"][0]["text"], "42");
  // The hub's fresh save.
  EXPECT_EQ(doc["archives"]["items"]["money"], 50.0f);
  EXPECT_EQ(doc["archives"]["items"]["gem"], 6);
  EXPECT_EQ(doc["archives"]["status"]["openedBlockPartCount"], 0);
  EXPECT_TRUE(doc["archives"]["status"]["boardPieces"].empty());
}

TEST_F(ScreenDumpTest, ThePlaySceneShowsItsMenuModeAndTheDocumentIsWritten) {
  ASSERT_TRUE(engine->LoadSceneNow("scene_play"));
  Step(30);
  const std::string path = (data.folder() / "screen.json").string();
  ASSERT_TRUE(ScreenDump::Write(*engine, path));
  const tb::FileRead read = tb::ReadWholeFile(path);
  ASSERT_TRUE(read.ok());
  const tb::Json doc =
      tb::Json::parse(std::string(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
  EXPECT_EQ(doc["scene"], "scene_play");
  EXPECT_EQ(doc["uiMode"], "Playing");  // the build task shows the HUD
  EXPECT_EQ(doc["level"]["virtualLevelIndex"], 0);
  // The HUD's buttons with their faces: exactly one face of the add-block button is up.
  int addBlockFaces = 0;
  for (const tb::Json& w : doc["widgets"]) {
    const std::string widgetPath = w["path"];
    if (widgetPath.find("MenuPlaying/AddBlock/Pivot/") != std::string::npos && w["active"] == true) ++addBlockFaces;
    if (widgetPath == "Canvas/MenuPlaying/Money/Add") {
      EXPECT_EQ(w["text"], "+");
    }
  }
  EXPECT_EQ(addBlockFaces, 1);
  EXPECT_EQ(doc["level"]["path"], "Levels/Level1");
  EXPECT_FALSE(ScreenDump::Write(*engine, (data.folder() / "missing" / "screen.json").string()));
}

TEST_F(ScreenDumpTest, TheBuildTasksPhaseIsNamedWhileOneRuns) {
  EXPECT_TRUE(ScreenDump::Capture(*engine)["buildTask"].is_null());  // no level
  ASSERT_TRUE(engine->LoadSceneNow("scene_play"));
  Step(30);
  EXPECT_EQ(ScreenDump::Capture(*engine)["buildTask"]["phase"], "BuyingPieces");
}

}  // namespace
}  // namespace leveltest
