// The game from its first scene to a running level 1, driven only through
// the frame loop, and a scripted pointer session on that level.
#include <gtest/gtest.h>

#include <cstdio>

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/base/Log.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class EndToEndTest : public LevelTest {
 protected:
  EndToEndTest() : LevelTest(GameContent(), false) {}

  // Boots "scene_splash" and steps until a level plays; the controller, or null.
  ControllerGame* BootToLevel() {
    if (!engine->LoadSceneNow("scene_splash")) return nullptr;
    for (int frame = 0; frame < 300; ++frame) {
      Step(1, kFrame60);
      ControllerGame* controller = UmbGlobal::GetControllerGame();
      if (controller && controller->CurrentLevel() && GameState::gameState == GameState::State::Playing)
        return controller;
    }
    return nullptr;
  }
  static tb::Vec3 ScreenOf(const tb::Vec3& world) { return tb::Camera::main()->WorldToScreenPoint(world); }
};

TEST_F(EndToEndTest, FromTheSplashToARunningFirstLevel) {
  tb::LogCapture log;
  ControllerGame* controller = BootToLevel();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(engine->sceneName(), "scene_play");
  EXPECT_EQ(engine->FindObjectsOfType<Managers>().size(), 1u);  // the splash's hub, kept

  QZLevelMapBase* level = controller->CurrentLevel();
  EXPECT_TRUE(level->IsLevelStarted());
  auto* field = level->object()->GetComponentInChildren<QZPfEnvironmentBase>();
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->BlockBuilder(), nullptr);
  EXPECT_EQ(field->GetCurrentBlockType(), DescriptorElement::QZBlockType::Bear);
  EXPECT_NE(field->MergeBoard(), nullptr);
  EXPECT_NE(field->BlockPartGoal(), nullptr);
  // The build task's prepare phase has switched the menus to the HUD.
  EXPECT_EQ(controller->UI()->GetCurrentUIMode(), ControllerUI::UIMode::Playing);
  EXPECT_TRUE(controller->UI()->MenuPlaying()->object()->activeSelf());

  // The play camera's blend of 0.75 s has ended: the rig stands at its preset.
  Step(60, kFrame60);
  const tb::FreeLookRig* rig = controller->MyCamera()->VirtualCamera();
  EXPECT_FLOAT_EQ(rig->m_Orbits.middle.m_Height, 7.0f);
  EXPECT_FLOAT_EQ(rig->m_Orbits.middle.m_Radius, 12.0f);
  const tb::Vec3 camera = tb::Camera::main()->transform()->position();
  EXPECT_NEAR(camera.y, 8.5f, 1e-4f);
  EXPECT_NEAR(camera.z, -14.0f, 1e-4f);
  const tb::Vec3 figure = ScreenOf(field->BlockBuilder()->transform()->position());
  EXPECT_GT(figure.x, 0);
  EXPECT_LT(figure.x, 1080);
  EXPECT_GT(figure.y, 0);
  EXPECT_LT(figure.y, 1920);
  EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
}

TEST_F(EndToEndTest, ScriptedTapAndDragReachTheHandlersThroughTheRealInput) {
  ControllerGame* controller = BootToLevel();
  ASSERT_NE(controller, nullptr);
  // A first run's button tutorials would lay their mask over the figure.
  ArchiveTutorial& tutorials = Managers::Instance()->Archive()->Tutorial();
  for (int id : {Define::TutorialIDUIGuide, Define::TutorialIDAddBlockPiece, Define::TutorialIDUpgradeIncomeLevel,
                 Define::TutorialIDShowRoomButton})
    tutorials.AddTutorialShowCountForTutorialID(id, 2);
  QZLevelMapBase* level = controller->CurrentLevel();
  auto* field = level->object()->GetComponentInChildren<QZPfEnvironmentBase>();
  auto* tap = level->object()->GetComponentInChildren<QZInputHandlerTap>();
  auto* installer = level->object()->GetComponentInChildren<QZInstallByDragAndDrop>();
  ASSERT_TRUE(field && tap && installer);

  // What the build task does once the pieces are collected.
  int taps = 0, begins = 0, ends = 0, installs = 0;
  tap->OnTap = [&](tb::Vec3) { ++taps; };
  tap->SetEnabled(true);
  QZPfEnvironmentBase::PartList twins;
  const auto copies = field->CreateNextBlockParts(twins);
  ASSERT_TRUE(copies && copies->size() == 2);
  QZPfEnvironmentBase::PartList places;
  for (const auto& copy : *copies) places.emplace_back(field->BlockBuilder()->FindBlockPartByID(copy->ID()));
  installer->SetDragAndDropObject(*copies, places);
  installer->OnDragBegin = [&] { ++begins; };
  installer->OnDragEnd = [&] { ++ends; };
  installer->OnDragInstallComplete = [&](bool last, QZBlockPartBase*, QZBlockPartBase*) {
    ++installs;
    EXPECT_FALSE(last);
  };
  Step(90, kFrame60);  // the camera settles and the copies land

  QZBlockPartBase* copy = (*copies)[0].Get();
  const tb::Vec3 figure = ScreenOf(field->BlockBuilder()->GetLeverPosition());
  const tb::Vec3 from = ScreenOf(copy->GetRigidPosition());
  const tb::Vec3 to = ScreenOf(places[0]->GetRigidPosition());
  char text[256];
  std::snprintf(text, sizeof text, "0.0 tap %.1f %.1f\n0.5 drag %.1f %.1f %.1f %.1f 0.5\n", figure.x, figure.y, from.x,
                from.y, to.x, to.y);
  std::vector<tb::PointerAction> script;
  std::string error;
  ASSERT_TRUE(tb::InputScript::Parse(text, "session", script, error)) << error;
  Input().Play(script);
  Step(90, kFrame60);

  EXPECT_EQ(taps, 1);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(installs, 1);
  EXPECT_EQ(installer->GetDragObject().size(), 1u);
  EXPECT_FALSE(places[0]->IsVisible());  // the place shows only while a copy is held
}

}  // namespace
}  // namespace leveltest
