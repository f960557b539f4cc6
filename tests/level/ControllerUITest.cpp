// The menu-mode switch: the main menu at creation with no mode, one mode at a
// time, a mode pushed on top and popped again, and a mode without a menu.
#include <gtest/gtest.h>

#include "level/ControllerUI.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using UIMode = ControllerUI::UIMode;

class ControllerUITest : public LevelTest {
 protected:
  ControllerUITest() : LevelTest(GameContent(), false) {
    auto menu = [](const char* name, const char* type) {
      return tb::Json{{"name", name}, {"components", {{{"type", type}}}}};
    };
    tb::SceneObject* o =
        Spawn({{"name", "UI"},
               {"components",
                {{{"type", "ControllerUI"},
                  {"_menuMain", {{"ref", "UI/Main"}}},
                  {"_menuPlaying", {{"ref", "UI/Playing"}}},
                  {"_menuPlayResultSuccess", {{"ref", "UI/Success"}}},
                  {"_menuPlayResultFail", {{"ref", "UI/Fail"}}}}}},
               {"children",
                {menu("Main", "QZPfUIMenuMainBase"), menu("Playing", "QZPfUIMenuPlayingBase"),
                 menu("Success", "QZPfUIMenuPlayResultSuccessBase"), menu("Fail", "QZPfUIMenuPlayResultFailBase")}}});
    ui = o->GetComponent<ControllerUI>();
  }
  // Which of main, playing, success, fail are shown.
  std::string Shown() const {
    std::string s;
    for (const tb::Component* m : std::initializer_list<const tb::Component*>{
             ui->MenuMain(), ui->MenuPlaying(), ui->MenuPlayResultSuccess(), ui->MenuPlayResultFail()})
      s += m->object()->activeSelf() ? "1" : "0";
    return s;
  }
  ControllerUI* ui = nullptr;
};

TEST_F(ControllerUITest, OneModeAtATimeAModeOnTopAndBackAgain) {
  EXPECT_EQ(Shown(), "1000");  // the main menu, though no mode is set
  EXPECT_EQ(ui->GetCurrentUIMode(), UIMode::None);
  ui->PopupUIMode();  // nothing to close
  EXPECT_EQ(Shown(), "1000");

  ui->SetUIMode(UIMode::Main);
  EXPECT_NE(ui->PushUIMode(UIMode::Playing), nullptr);
  EXPECT_EQ(Shown(), "1100");
  EXPECT_EQ(ui->GetCurrentUIMode(), UIMode::Playing);
  ui->PopupUIMode();
  EXPECT_EQ(Shown(), "1000");
  EXPECT_EQ(ui->GetCurrentUIMode(), UIMode::Main);

  ui->SetUIMode(UIMode::PlayResultFail);
  EXPECT_EQ(Shown(), "0001");
  ui->SetUIMode(static_cast<UIMode>(9));  // no menu: nothing changes
  EXPECT_EQ(ui->PushUIMode(static_cast<UIMode>(9)), nullptr);
  EXPECT_EQ(Shown(), "0001");
  EXPECT_EQ(ui->GetCurrentUIMode(), UIMode::PlayResultFail);
  ui->SetUIMode(UIMode::None);
  EXPECT_EQ(Shown(), "0000");
  EXPECT_EQ(ui->GetCurrentUIMode(), UIMode::None);
}

}  // namespace
}  // namespace leveltest
