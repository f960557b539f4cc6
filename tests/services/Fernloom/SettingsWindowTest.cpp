/*
 * Drives the settings window and its debug window by invoking button handlers and stepping the
 * engine's clock, then checks what is shown, stored or requested. Most tests boot the kit through
 * a shared fixture, which finds the window by way of the root's setting manager. Whatever the kit
 * reads while starting, such as stored values, platform settings or the screen size, is put in
 * place before Boot. Two tests stand apart from the fixture: one brings a content folder with a
 * single language, the other needs no kit at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Asset.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "services/Fernloom/ABTestingManager.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/I18nManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/KXInvertedToggle.h"
#include "services/Fernloom/SettingManager.h"
#include "tests/services/Fernloom/KitContentSupport.h"
#include "tests/services/Fernloom/KitTestSupport.h"

namespace {

class RecordingUrlOpener : public IUrlOpener {
 public:
  void OpenURL(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Its Boot hides the one of KitFixture and adds no attribution manager, so mmp stays null in these
// tests. The root and window pointers belong to the latest Boot and dangle once that root is
// destroyed.
class SettingsWindowTest : public kittest::KitFixture {
 protected:
  // Returns the cached asset itself, not a copy, so an edit made before Boot is there when the kit
  // starts. Later edits count too where the kit reads the value on use, as the delay tool does.
  KXConfig& Config() { return *engine.System<tb::AssetCache<KXConfig>>().Load(KXConfig::kAssetPath); }
  SettingsWindow& Boot(bool testBuild = true) {
    engine.System<KXPlatform>().testBuild = testBuild;
    KXBootstrapper::ExecuteKXManager();
    root = KXManager::instance();
    auto* settings = dynamic_cast<SettingManager*>(root->settingManager());
    window = settings->settingsWindow.Get();
    engine.Step(1.0);  // well past the start, so a first tap is not read as a double one
    return *window;
  }
  SettingsDebugWindow& Debug() { return *window->debugWindow.Get(); }
  static void Click(const tb::Handle<tb::Button>& b) { b.Get()->onClick.Invoke(); }
  static bool Shown(const tb::Handle<tb::SceneObject>& o) { return o.Get()->activeSelf(); }
  // Opens the debug window with two quick taps on the version line.
  void OpenDebug() {
    Click(window->bVersion);
    engine.Step(0.1);
    Click(window->bVersion);
  }
  // Sets the expected code and types the same text, so any non-empty code will do.
  void Unlock(const std::string& code) {
    engine.System<KXPlatform>().settings.Set(SettingsDebugWindow::kAccessCodeSetting, code);
    OpenDebug();
    Debug().pwdInput.Get()->set_text(code);
    Click(Debug().bPwdOk);
  }
  // The tool button titled `title`.
  tb::Button* Tool(const std::string& title) {
    for (const auto& c : Debug().cheatsContent.Get()->children())
      if (c->GetComponentInChildren<tb::RichText>(true)->text() == title) return c->GetComponent<tb::Button>();
    return nullptr;
  }
  // Opens a text tool, types `text` and confirms; the input's text when it opened.
  std::string UseTool(const std::string& title, const std::string& text) {
    Tool(title)->onClick.Invoke();
    const std::string shown = Debug().customInput.Get()->text();
    Debug().customInput.Get()->set_text(text);
    Click(Debug().bInputOk);
    return shown;
  }

  KXManager* root = nullptr;
  SettingsWindow* window = nullptr;
};

TEST_F(SettingsWindowTest, TheVersionLineNamesAppKitAndSample) {
  EXPECT_EQ(SettingsWindow::VersionText("1.4", ""), "v1.4  sdk2.10.0");
  EXPECT_EQ(SettingsWindow::VersionText("1.4", "1-red"), "v1.4  sdk2.10.0 (1-red)");
  // Stored before Boot, so the label already includes the sample when the window is set up.
  ADataManager::SetString(KXDataManager::AB_PLAYER_SAMPLE, "1-red");
  Boot();
  EXPECT_EQ(window->tVersion.Get()->text(),
            SettingsWindow::VersionText(engine.System<KXPlatform>().device().gameVersion, "1-red"));
}

TEST_F(SettingsWindowTest, TwoTapsWithinThreeTenthsOpenTheDebugWindowInTestBuildsOnly) {
  struct Case {
    double gap;
    bool testBuild, opens;
  };
  // The gaps lie on both sides of the limit: 0.25 s opens, 0.31 s and 0.35 s do not. The last row
  // repeats the short gap in a release build, where nothing may open.
  const Case cases[] = {{0.25, true, true}, {0.35, true, false}, {0.31, true, false}, {0.25, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gap << (c.testBuild ? " test build" : " release"));
    // Removes the root of the case before, so that this Boot makes one with the new build flag.
    if (root) engine.DestroyImmediate(root->object());
    Boot(c.testBuild);
    EXPECT_EQ(window->bVersion.Get()->interactable(), c.testBuild) << "a line nothing listens to takes no tap";
    Click(window->bVersion);
    engine.Step(c.gap);
    Click(window->bVersion);
    EXPECT_EQ(Debug().object()->activeSelf(), c.opens);
    engine.Step(0.1);
    Click(window->bVersion);  // a third quick tap only re-activates it
    // In the 0.35 s case the second and third taps are 0.1 s apart, so they count as a pair and
    // the window opens after all. The result therefore depends on the build alone.
    EXPECT_EQ(Debug().object()->activeSelf(), c.testBuild);
  }
}

TEST_F(SettingsWindowTest, TheAccessCodeIsItsOwnSettingAndTheUnlockIsKept) {
  Config().gameKxId = "game-key";
  Boot();
  OpenDebug();
  EXPECT_TRUE(Shown(Debug().pwdPopup));
  EXPECT_FALSE(Shown(Debug().cheatsWindow));
  tb::InputField& input = *Debug().pwdInput.Get();
  input.set_text("wrong");
  Click(Debug().bPwdOk);
  EXPECT_EQ(input.textComponent.Get()->color(), tb::Color(1, 0, 0, 1));
  EXPECT_FALSE(Shown(Debug().cheatsWindow));
  // Typing again also has to clear the red left by the wrong code, which the next line checks.
  input.set_text("game-key");  // with no setting, the game's key
  EXPECT_EQ(input.textComponent.Get()->color(), tb::Color::black);
  Click(Debug().bPwdOk);
  EXPECT_TRUE(Shown(Debug().cheatsWindow));
  EXPECT_TRUE(ADataManager::GetBool(KXDataManager::DEBUG_OPENED, false));
  // Switching the object off and on makes the window choose its first page again, this time with
  // the unlock already stored.
  Debug().object()->SetActive(false);
  Debug().object()->SetActive(true);
  EXPECT_FALSE(Shown(Debug().pwdPopup)) << "straight to the tools once unlocked";
  EXPECT_TRUE(Shown(Debug().cheatsWindow));
}

TEST_F(SettingsWindowTest, ASetCodeReplacesTheGameKeyAndNoCodeOpensNothing) {
  struct Case {
    std::string setting, gameKey, typed;
    bool opens;
  };
  // The first two rows differ only in what is typed: once a code is set, "tester" opens the tools
  // and the game's key no longer does.
  const Case cases[] = {
      {"tester", "game-key", "tester", true},
      {"tester", "game-key", "game-key", false},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clears the stored unlock of the case before; otherwise the window would go straight to the
    // tools and the code would not be tested.
    ADataManager::DeleteAll(true);
    if (root) engine.DestroyImmediate(root->object());
    Config().gameKxId = c.gameKey;
    if (!c.setting.empty())
      engine.System<KXPlatform>().settings.Set(SettingsDebugWindow::kAccessCodeSetting, c.setting);
    Boot();
    OpenDebug();
    Debug().pwdInput.Get()->set_text(c.typed);
    Click(Debug().bPwdOk);
    EXPECT_EQ(Shown(Debug().cheatsWindow), c.opens);
  }
}

// The dropdown lists "control" ahead of the configured variants, so index 2 is "blue", the second
// variant, stored as "1-blue". The launch count is checked beforehand to show that its later
// absence is the work of the reset. The sample is the value that must be there after the reset.
TEST_F(SettingsWindowTest, TheSampleChooserStartsTheKitDataAfreshAndQuits) {
  Config().ABSamples = {"red", "blue"};
  Boot();
  Unlock("code");
  ASSERT_TRUE(Debug().bChooseAB.Get()->interactable());
  EXPECT_EQ(Debug().abDropdown.Get()->options, (std::vector<std::string>{"control", "red", "blue"}));
  Click(Debug().bChooseAB);
  EXPECT_TRUE(Shown(Debug().abInputWindow));
  ASSERT_TRUE(ADataManager::HasKey(KXDataManager::PLAYER_LAUNCH_COUNT));
  Debug().abDropdown.Get()->set_value(2);
  Click(Debug().bAbOk);
  EXPECT_FALSE(ADataManager::HasKey(KXDataManager::PLAYER_LAUNCH_COUNT));
  EXPECT_FALSE(ADataManager::HasKey(KXDataManager::LANGUAGE));
  EXPECT_FALSE(ADataManager::HasKey(KXDataManager::DEBUG_OPENED));
  EXPECT_EQ(ADataManager::GetString(KXDataManager::AB_PLAYER_SAMPLE, ""), "1-blue");
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SettingsWindowTest, WithoutVariantsTheChooserIsOff) {
  Boot();
  EXPECT_FALSE(Debug().bChooseAB.Get()->interactable());
}

// An override of -1 means none is set, so the tool offers the configured 30. After "45" is
// accepted it offers 45 instead, and the refused "soon" leaves that value alone.
TEST_F(SettingsWindowTest, TheDelayToolShowsTheIntervalUntilOverridden) {
  Boot();
  Unlock("code");
  AdsManager& ads = *root->adsManager();
  ads.delayInterstitialOverride = -1;
  Config().InterstitialInterval = 30;
  EXPECT_EQ(UseTool("Change Interstitial Delay", "45"), "30");
  EXPECT_FALSE(Shown(Debug().customInputWindow));
  EXPECT_EQ(ads.delayInterstitialOverride, 45);
  EXPECT_EQ(UseTool("Change Interstitial Delay", "soon"), "45");
  EXPECT_TRUE(Shown(Debug().customInputWindow)) << "a non-number leaves the input open";
  EXPECT_EQ(ads.delayInterstitialOverride, 45);
}

TEST_F(SettingsWindowTest, TheTimeScaleToolTakesOnlyFiniteScalesFromZeroUp) {
  Boot();
  Unlock("code");
  struct Case {
    std::string typed;
    bool accepted;
    float scale;
  };
  // "1e40" is a valid number but beyond the range of a float, which ends near 3.4e38, so it must
  // be refused like "inf". "1,5" must be refused whole, not read as 1. The scale given in refused
  // rows is not used.
  const Case cases[] = {{"2", true, 2},    {"0.5", true, 0.5f}, {"0", true, 0},    {"-1", false, 0}, {"nan", false, 0},
                        {"inf", false, 0}, {"1e40", false, 0},  {"abc", false, 0}, {"", false, 0},   {"1,5", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Every case starts from 1, so the tool must show "1" and a refused entry must leave 1 in
    // force.
    tb::Time::SetTimeScale(1);
    EXPECT_EQ(UseTool("Change Timescale", c.typed), "1");
    EXPECT_EQ(Shown(Debug().customInputWindow), !c.accepted);
    EXPECT_EQ(tb::Time::timeScale(), c.accepted ? c.scale : 1.0f);
    // A refused entry leaves the input open; cancelling closes it before the next case.
    Click(Debug().bInputCancel);
  }
}

// Tools added after Boot must appear in the list at once. The last function of the input tool
// supplies the text shown on opening, here "old"; the one before it receives what was typed and
// returns whether it is accepted.
TEST_F(SettingsWindowTest, TheGameCanAddToolsOfItsOwn) {
  Boot();
  int clicks = 0;
  ASSERT_TRUE(SettingsDebugWindow::AddDirectCustomDebug("Give Coins", [&] { ++clicks; }));
  std::string applied;
  SettingsDebugWindow::AddInputCustomDebug(
      "Set Name",
      [&](const std::string& t) {
        applied = t;
        return true;
      },
      [] { return std::string("old"); });
  Tool("Give Coins")->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(UseTool("Set Name", "new"), "old");
  EXPECT_EQ(applied, "new");
}

// Follows the whole path: the language button swaps the buttons for the list, and a choice swaps
// them back. The choice must reach the manager, the flag on the button and the title of the window
// while it is still open.
TEST_F(SettingsWindowTest, LanguagesAreOfferedAndChosenFromTheList) {
  Boot();
  window->Show();
  EXPECT_TRUE(window->bLang.Get()->object()->activeSelf());
  EXPECT_TRUE(Shown(window->panelBts));
  EXPECT_FALSE(Shown(window->langsContent));
  ASSERT_EQ(window->langSelectors.size(), 2u);
  Click(window->bLang);
  EXPECT_FALSE(Shown(window->buttonsParent));
  EXPECT_TRUE(Shown(window->langsContent));
  LangSelector& french = *window->langSelectors[1].Get();
  EXPECT_EQ(french.lang(), "FR");
  Click(french.bLang);
  EXPECT_EQ(dynamic_cast<I18nManager*>(root->i18nManager())->GetLanguage(), "FR");
  EXPECT_TRUE(Shown(window->buttonsParent));
  EXPECT_FALSE(Shown(window->langsContent));
  EXPECT_EQ(window->iLang.Get()->sprite()->name, "FR");
  EXPECT_EQ(window->object()->Find("Panel/Title")->GetComponent<tb::RichText>()->text(), "Paramètres");
}

TEST_F(SettingsWindowTest, TheWindowsLabelsReadInTheLanguageInUse) {
  ADataManager::SetString(KXDataManager::LANGUAGE, "JA");  // not shipped: English
  Boot();
  window->Show();
  EXPECT_EQ(window->object()->Find("Panel/Title")->GetComponent<tb::RichText>()->text(), "Settings");
}

// Copies the kit's real resources but only the EN tables into a folder of its own, so the kit
// finds a single language. The environment is declared before the engine, so its folders exist
// when the engine starts and are removed after it is gone.
TEST(SettingsWindowOneLanguage, WithOneTableTheLanguageButtonAndItsPanelStayHidden) {
  kittest::KitEnvironment env;
  const std::filesystem::path real = TB_CONTENT_DIR;
  for (const char* path :
       {"Fernloom/KXManager", "Fernloom/KXConfigData", "Fernloom/SettingsWindow", "I18n/EN", "I18nBase/EN"}) {
    std::ifstream in(real / (std::string(path) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    env.WriteResource(path, text.str());
  }
  tb::testing::CheckedEngine engine{tb::EngineConfig{env.content()}};
  engine.System<KXPlatform>().testBuild = true;
  KXBootstrapper::ExecuteKXManager();
  auto* settings = dynamic_cast<SettingManager*>(KXManager::instance()->settingManager());
  SettingsWindow& window = *settings->settingsWindow.Get();
  window.Show();
  EXPECT_FALSE(window.bLang.Get()->object()->activeSelf());
  EXPECT_FALSE(window.panelBts.Get()->activeSelf());
  EXPECT_EQ(window.langSelectors.size(), 1u);
}

TEST_F(SettingsWindowTest, CloseHidesAndPrivacyOpensThePolicyPage) {
  auto opener = std::make_unique<RecordingUrlOpener>();
  // Taken before the move, since the platform owns the opener from then on and the test still has
  // to read it.
  RecordingUrlOpener* urls = opener.get();
  engine.System<KXPlatform>().urlOpener = std::move(opener);
  engine.System<KXPlatform>().settings.Set(KXSettings::kDataPrivacyUrl, "https://privacy.test/");
  Boot();
  EXPECT_FALSE(window->object()->activeSelf());
  root->settingManager()->Show();
  EXPECT_TRUE(window->object()->activeSelf());
  Click(window->bDataPrivacy);
  EXPECT_EQ(urls->opened, std::vector<std::string>{"https://privacy.test/"});
  Click(window->bCloseBlackBG);
  EXPECT_FALSE(window->object()->activeSelf());
}

TEST_F(SettingsWindowTest, TheScalerMatchesHeightOnWideScreens) {
  // The screen size is set before Boot, so the scaler sees the wide screen when the window is
  // made.
  engine.SetScreenSize(1920, 1080);
  Boot();
  EXPECT_FLOAT_EQ(window->object()->GetComponent<tb::CanvasScaler>()->matchWidthOrHeight, 0.69f);
}

TEST(KXInvertedToggleTest, TheCheckMarkShowsWhileOff) {
  tb::testing::CheckedEngine engine;
  tb::SceneObject* o = tb::SceneObject::Create("Toggle");
  auto* check = o->AddComponent<tb::Image>();
  // The object is inactive while the toggle is added and given its graphic, so the toggle already
  // has its check mark when activation starts it. From then on the mark must be the opposite of
  // isOn: alpha 1 while off, 0 while on.
  o->SetActive(false);
  auto* toggle = o->AddComponent<KXInvertedToggle>();
  toggle->graphic = tb::Handle<tb::Graphic>(check);
  o->SetActive(true);
  engine.Step(1.0 / 64);
  EXPECT_EQ(check->alpha(), 1.0f);
  toggle->set_isOn(true);
  EXPECT_EQ(check->alpha(), 0.0f);
  toggle->set_isOn(false);
  EXPECT_EQ(check->alpha(), 1.0f);
}

}  // namespace
