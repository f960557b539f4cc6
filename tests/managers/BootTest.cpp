// The real start on the game's content: scene_splash's hub writes the
// default save files and both level files on an empty data folder, reads
// them back on the next start, and survives the loads of the other scenes.
#include "engine/base/Log.h"
#include "engine/storage/File.h"
#include "managers/QZSceneManager.h"
#include "tests/engine/storage/ScopedFileFault.h"
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

const char* const kSaveFiles[] = {"qeldata1",   "qeldata2",   "qeldata3",     "qeldata_b",   "qeldata_t",
                                  "qeldata_ll", "qeldata_ge", "qeldata_vl01", "qeldata_vl02"};

class BootTest : public ::testing::Test {
 protected:
  // Boots the first scene and runs 60 frames, as `toyblocks --frames 60` does.
  void Boot() {
    engine = std::make_unique<tb::testing::CheckedEngine>();
    ASSERT_TRUE(engine->LoadSceneNow(std::string(QZSceneManager::_scene_splash)));
    engine->StepFrames(60, kFrame60);
  }
  std::vector<std::optional<std::vector<std::byte>>> Files() const {
    std::vector<std::optional<std::vector<std::byte>>> out;
    for (const char* f : kSaveFiles) out.push_back(tb::ReadFile(data.PathOf(f)));
    return out;
  }

  archivetest::ArchiveEnvironment data;
  std::unique_ptr<tb::testing::CheckedEngine> engine;
};

TEST_F(BootTest, AFirstStartWritesTheDefaultsAndTheNextKeepsThem) {
  {
    tb::LogCapture log;
    Boot();
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  }
  Managers* hub = Managers::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->Audio()->status(), ManagerStatus::Started);
  for (const char* f : kSaveFiles) EXPECT_TRUE(tb::FileExists(data.PathOf(f))) << f;
  EXPECT_FALSE(tb::FileExists(data.PathOf("qeldata_m_1")));

  // Byte for byte what fresh archives write (money 50, gems 6 on the items).
  ArchiveItems items;
  items.SetMoney(50.0f);
  items.SetGem(6);
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata2")), archivetest::SaveToBytes(items));
  ArchiveOption option;
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata1")), archivetest::SaveToBytes(option));
  ArchiveStatus status;
  status.FigureLevelNumber = 1;  // the figure's fields belong to level 1, template 1
  status.FigureTemplateNumber = 1;
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata3")), archivetest::SaveToBytes(status));
  // The game's level templates in ascending order, nothing cleared.
  const int levels = VirtualLevels::_CalculateMaxLevelInFolder("Levels");
  EXPECT_GT(levels, 0);
  archivetest::Image order;
  order.I32(0x4829CA3A).I32(1).I32(levels).I32(levels);
  for (int i = 0; i < levels; ++i) order.I32(i);
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata_vl01")), order.bytes());
  archivetest::Image levelStatus;
  levelStatus.I32(0x329DE4F1).I32(1).I32(-1).I32(-1).I32(0).I32(-1).I32(0).I32(0).I32(0).I32(0);
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata_vl02")), levelStatus.bytes());

  const auto written = Files();
  engine.reset();
  data.AdvanceSeconds(3600);
  Boot();
  EXPECT_EQ(Files(), written);
  EXPECT_EQ(Managers::Instance()->Archive()->Items().Gem(), 6);
}

// A folder the game may not enter (its files there but unreadable, no file can
// be created): one error at start names it, and no file in it is reported again.
TEST_F(BootTest, AFolderThatCannotBeUsedIsReportedOnce) {
  Boot();
  engine.reset();
  tbtest::ScopedFileFault fault(tb::FileFault::NoAccess, data.folder());
  tb::DataFolder::SetOverride(data.folder());  // opened again at the next start
  tb::LogCapture log;
  Boot();
  engine->StepFrames(600, kFrame60);
  std::vector<std::string> about;
  for (const auto& entry : log.Entries())
    if (entry.level >= tb::LogLevel::Warning && entry.text.find(data.folder().string()) != std::string::npos)
      about.push_back(entry.text);
  ASSERT_EQ(about.size(), 1u) << about.back();
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "the data folder " + data.folder().string() + " cannot be used"));
}

TEST_F(BootTest, AnUnreadableSaveFileIsSetAsideAndReplaced) {
  archivetest::Image garbage;
  garbage.I32(0x0BADF00D).I32(7);
  tb::WriteFileAtomic(data.PathOf("qeldata2"), garbage.bytes());
  tb::LogCapture log;
  Boot();
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata2.bad.1")), garbage.bytes());
  EXPECT_EQ(Managers::Instance()->Archive()->Items().Money(), 50.0f);
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "qeldata2"));
}

TEST_F(BootTest, TheHubOutlivesEverySceneAndALaterOneGoesAway) {
  Boot();
  Managers* hub = Managers::Instance();
  QZSceneManager::LoadPlay();
  engine->StepFrames(2, kFrame60);
  EXPECT_EQ(engine->sceneName(), "scene_play");
  EXPECT_EQ(Managers::Instance(), hub);
  ControllerCamera* camera = engine->FindObjectOfType<ControllerCamera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->VirtualCamera()->m_LookAt.Get(), camera->LookAtObjectForVirtualCamera());

  QZSceneManager::LoadShowRoom();
  engine->StepFrames(2, kFrame60);
  EXPECT_EQ(engine->sceneName(), "scene_showroom");
  QZSceneManager::LoadSplash();  // its hub meets the first one
  engine->StepFrames(2, kFrame60);
  EXPECT_EQ(engine->FindObjectsOfType<Managers>().size(), 1u);
  EXPECT_EQ(Managers::Instance(), hub);
}

}  // namespace
}  // namespace managerstest
