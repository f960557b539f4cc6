// The settings panel and its toggles under the frame loop: the run state and
// game time held while open and given back however it closes, the toggles
// loaded at the end of the opening frame, flipped, saved and read back by a
// new hub, the click heard only with sound on, and the knob's two places.
#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/ArchiveManager.h"
#include "level/KXManagerBase.h"
#include "tests/ui/PopupTest.h"
#include "ui/QZPfUISetting.h"

namespace popuptest {
namespace {

// Stands in for the kit and counts requests for its settings window. The panel is never handed
// this object; creating it in the scene is enough for the button to reach it.
class CountingKit : public KXManagerBase {
 public:
  void ShowSettingWindow() override { ++shown; }
  int shown = 0;
};

class SettingTest : public PopupTest {
 protected:
  SettingTest() {
    Step(2);  // the hub loads the archives
    tb::SceneObject* canvas =
        Spawn({{"name", "Canvas"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}}});
    tb::SceneObject* o = engine->Instantiate("Prefabs/UI/QZPfUISetting", canvas);
    panel = o ? o->GetComponent<QZPfUISetting>() : nullptr;
    EXPECT_NE(panel, nullptr);
    // Exit only raises this action; here the handler hides the panel, and the hiding is what gives
    // back time and state.
    panel->OnSettingExit = [this] {
      ++exits;
      panel->object()->SetActive(false);
    };
    panel->object()->SetActive(false);
    // Set after the panel has been hidden, so that nothing given back by that first close can
    // replace Playing. Each test then begins with a closed panel and opens it itself.
    GameState::gameState = GameState::State::Playing;
  }
  ArchiveOption& Option() { return hub->Archive()->Option(); }
  // The path must match the prefab's hierarchy, for example Dim/Panel/SoundRow/Sound.
  QZUISimpleToggle* Toggle(const char* row, const char* name) const {
    return panel->object()
        ->transform()
        ->Find(std::string("Dim/Panel/") + row + "/" + name)
        ->object()
        ->GetComponent<QZUISimpleToggle>();
  }
  QZUISimpleToggle* Sound() const { return Toggle("SoundRow", "Sound"); }
  QZUISimpleToggle* Vibration() const { return Toggle("VibrationRow", "Vibration"); }
  tb::Button* ExitButton() const {
    return panel->object()->transform()->Find("Dim/Panel/ButtonExit")->object()->GetComponent<tb::Button>();
  }
  // Counts the clicks recorded since the test began, so the expected numbers are totals.
  int Clicks() { return engine->System<tb::AudioRecorder>().Count(tb::AudioEvent::Kind::Play, "ButtonClick"); }

  QZPfUISetting* panel = nullptr;
  int exits = 0;
};

TEST_F(SettingTest, OpenPausesFromTheEndOfItsFrameAndExitGivesEverythingBack) {
  // The saved value is made to differ from what the toggle shows before loading. That makes the
  // load visible: the toggle still reads on right after opening and off one frame later.
  Option().SetVibration(false);
  panel->object()->SetActive(true);
  // The run state changes in the same call that opens the panel, whereas game time stops only at
  // the end of that frame.
  EXPECT_EQ(GameState::gameState, GameState::State::Pause);
  EXPECT_FALSE(tb::Time::Paused());
  EXPECT_TRUE(Vibration()->ToggleOn());
  Step();
  EXPECT_TRUE(tb::Time::Paused());
  EXPECT_FALSE(Vibration()->ToggleOn());
  EXPECT_TRUE(Sound()->ToggleOn());
  ASSERT_TRUE(panel->IsWired());

  Tap(ExitButton());
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(tb::Time::Paused());
  EXPECT_EQ(GameState::gameState, GameState::State::Playing);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingTest, AHideBeforeTheEndOfTheOpeningFrameCancelsTheLoadAndThePause) {
  // Sound is saved as off, so a toggle that still reads on two frames later proves that the load
  // never ran.
  Option().SetSfx(false);
  panel->object()->SetActive(true);
  panel->object()->SetActive(false);
  Step(2);
  EXPECT_TRUE(Sound()->ToggleOn());
  EXPECT_FALSE(tb::Time::Paused());
  EXPECT_EQ(GameState::gameState, GameState::State::Playing);
}

TEST_F(SettingTest, AnyCloseGivesTimeBackButNeverOverAnotherPauser) {
  // A state other than the fixture's Playing, so a close that simply set Playing instead of
  // restoring the earlier state would fail.
  GameState::gameState = GameState::State::BeforePlaying;
  panel->object()->SetActive(true);
  Step();
  // Holds are kept by name and time runs only when none is left. Closing the panel drops its own
  // hold, and the advert's keeps the game paused until its own Resume.
  tb::Time::Pause("advert");
  panel->object()->SetActive(false);
  EXPECT_EQ(GameState::gameState, GameState::State::BeforePlaying);
  EXPECT_TRUE(tb::Time::Paused()) << "the advert still holds the game";
  tb::Time::Resume("advert");
  EXPECT_FALSE(tb::Time::Paused());
}

TEST_F(SettingTest, APanelThatDoesNotPauseLeavesStateAndTimeAlone) {
  tb::SceneObject* o = Spawn({{"name", "Loose"}, {"components", {{{"type", "QZPfUISetting"}, {"_pauseTime", false}}}}});
  // The advert's hold is taken before the panel reopens. If a panel without a pause of its own
  // released anything on exit, time would be running at the last check.
  tb::Time::Pause("advert");
  o->SetActive(false);
  o->SetActive(true);
  Step();
  EXPECT_EQ(GameState::gameState, GameState::State::Playing);
  // This panel has no OnSettingExit action, so the exit also has to cope with an empty one.
  o->GetComponent<QZPfUISetting>()->_OnButtonExit();
  EXPECT_TRUE(tb::Time::Paused());
  tb::Time::Resume("advert");
}

// A start value and the clicks heard. From on, the flip silences the click itself, giving 0; from
// off, sound is already back when the click plays, giving 1.
struct Flip {
  bool sfxBefore;
  int clicks;  // heard only when sound is on after the flip
};
class SettingSoundTest : public SettingTest, public ::testing::WithParamInterface<Flip> {};

TEST_P(SettingSoundTest, TheSoundToggleFlipsSavesAndClicksAfterTheFlip) {
  Option().SetSfx(GetParam().sfxBefore);
  panel->object()->SetActive(true);
  Step();
  Tap(Sound()->ToggleButton());
  EXPECT_EQ(Option().Sfx(), !GetParam().sfxBefore);
  EXPECT_EQ(Sound()->ToggleOn(), !GetParam().sfxBefore);
  EXPECT_EQ(Clicks(), GetParam().clicks);

  // A new hub reads the saved options.
  tb::DestroyImmediate(hub->object());
  // The old hub is destroyed at once, so two never exist together. Option() goes through hub, so
  // the value read below comes from the new one, after two frames for loading as in the fixture.
  hub = engine->Instantiate("Prefabs/Managers")->GetComponent<Managers>();
  Step(2);
  EXPECT_EQ(hub->Archive()->Option().Sfx(), !GetParam().sfxBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingSoundTest, ::testing::Values(Flip{true, 0}, Flip{false, 1}));

TEST_F(SettingTest, TheVibrationToggleFlipsAndSaves) {
  panel->object()->SetActive(true);
  Step();
  // The starting value is read, not assumed, so the test holds for either default; a second tap
  // must lead back to it.
  const bool before = Option().Vibration();
  Tap(Vibration()->ToggleButton());
  EXPECT_EQ(Option().Vibration(), !before);
  Tap(Vibration()->ToggleButton());
  EXPECT_EQ(Option().Vibration(), before);
}

TEST_F(SettingTest, TheKnobSitsAtTheRightWhenOnAndTheLeftWhenOff) {
  panel->object()->SetActive(true);
  Step();
  QZUISimpleToggle* t = Sound();
  tb::Transform* knob = t->transform()->Find("Knob");
  auto* track = t->object()->GetComponent<tb::Image>();
  t->set_ToggleOn(true);
  EXPECT_FLOAT_EQ(knob->localPosition().x, 55.0f);  // (200 - 90) / 2
  EXPECT_EQ(track->color(), tb::Color(0.0f, 1.0f, 0.0f, 1.0f));
  t->set_ToggleOn(false);
  EXPECT_FLOAT_EQ(knob->localPosition().x, -55.0f);
  EXPECT_EQ(track->color(), tb::Color(0.75f, 0.75f, 0.75f, 1.0f));
  // Hidden and shown again, a click still reaches the toggle once.
  panel->object()->SetActive(false);
  panel->object()->SetActive(true);
  Step();
  // Reopening loads the toggles from the saved options again, so the value set by hand above no
  // longer counts and the comparison uses the option.
  const bool before = Option().Sfx();
  Tap(t->ToggleButton());
  // If reopening attached the click handler a second time, one tap would flip the option twice and
  // leave it equal to before.
  EXPECT_EQ(Option().Sfx(), !before);
}

TEST_F(SettingTest, ThePrivacyButtonOpensTheKitsSettingsWindow) {
  // The kit has to be in the scene before the tap, since its counter is the only sign that the
  // request arrived.
  auto* kit = tb::SceneObject::Create("Kit")->AddComponent<CountingKit>();
  panel->object()->SetActive(true);
  Step();
  Tap(panel->object()->transform()->Find("Dim/Panel/ButtonGDPR")->object()->GetComponent<tb::Button>());
  EXPECT_EQ(kit->shown, 1);
}

}  // namespace
}  // namespace popuptest
