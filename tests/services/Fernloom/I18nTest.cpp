/*
 * Exercises the translation layer and the resource loader through resources that the tests write
 * themselves. A device locale becomes a language, the language becomes a two-letter code, and the
 * code picks the table from which labels and lookups get their text. Tables are read while MakeKit
 * brings up the root, so a test writes its extra tables, stored language or log capture for the
 * load before that call, and creates labels after it. The last two tests use the loader without
 * the language managers, and check numbered series and typed JSON.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RichText.h"
#include "services/Fernloom/AResourcesManager.h"
#include "services/Fernloom/I18nElement.h"
#include "services/Fernloom/I18nManager.h"
#include "services/Fernloom/I18nResourcesManager.h"
#include "services/Fernloom/LangSelector.h"
#include "services/Fernloom/SystemLanguage.h"
#include "tests/services/Fernloom/KitContentSupport.h"

namespace {

// Both steps are checked per row, so a failure shows which one broke: "uk_UA.UTF-8" must first
// give Ukrainian, and Ukrainian must then give RU.
TEST(SystemLanguageMapping, EachLanguageHasItsCode) {
  struct Case {
    const char* locale;
    SystemLanguage language;
    const char* code;
  };
  // Being recognised does not mean having a code of one's own: Hindi falls back to EN like Unknown
  // does, and Catalan and Basque share ES. For Chinese the region selects the language, yet all
  // three variants end in ZH.
  const Case cases[] = {
      {"uk_UA.UTF-8", SystemLanguage::Ukrainian, "RU"},
      {"be_BY", SystemLanguage::Belarusian, "RU"},
      {"ru_RU", SystemLanguage::Russian, "RU"},
      {"hi_IN", SystemLanguage::Hindi, "EN"},
      {"ca_ES.UTF-8", SystemLanguage::Catalan, "ES"},
      {"eu_ES", SystemLanguage::Basque, "ES"},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "ZH"},
      {"zh_TW", SystemLanguage::ChineseTraditional, "ZH"},
      {"zh", SystemLanguage::Chinese, "ZH"},
      {"he_IL", SystemLanguage::Hebrew, "IW"},
      {"id_ID", SystemLanguage::Indonesian, "IN"},
      {"sr_RS@latin", SystemLanguage::SerboCroatian, "SH"},
      {"nb_NO", SystemLanguage::Norwegian, "NO"},
      {"fr_FR.UTF-8", SystemLanguage::French, "FR"},
      {"pt_BR", SystemLanguage::Portuguese, "PT"},
      {"C", SystemLanguage::Unknown, "EN"},
      {"", SystemLanguage::Unknown, "EN"},
      {"xx_YY", SystemLanguage::Unknown, "EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(SystemLanguageOfLocale(c.locale), c.language);
    EXPECT_EQ(I18nManager::CodeOf(c.language), c.code);
  }
}

TEST(SystemLanguageMapping, ThirtySixCodes) {
  std::set<std::string> codes;
  // The loop relies on the enumerators running without gaps from 0 to Unknown, which must stay
  // last. The set counts a shared code once, so RU adds one although several languages map to it.
  for (int l = 0; l <= static_cast<int>(SystemLanguage::Unknown); ++l)
    codes.insert(I18nManager::CodeOf(static_cast<SystemLanguage>(l)));
  EXPECT_EQ(codes.size(), 36u);
}

class I18nTest : public ::testing::Test {
 protected:
  // The engine member already exists when this body runs. Writing tables this late still works
  // because they are read in MakeKit.
  I18nTest() {
    env.WriteResource("I18n/EN", R"({"HELLO": "Hello", "EMPTY": "", "BOTH": "game"})");
    env.WriteResource("I18n/FR", R"({"HELLO": "Bonjour", "BOTH": "jeu"})");
    env.WriteResource("I18nBase/FR", R"({"BOTH": "kit", "KIT_ONLY": "Confidentialité"})");
    env.WriteResource("I18nBase/DE", R"({"HELLO": "Hallo"})");  // no game table: not a language
    env.WriteResource("Sprites/I18n/FR", R"({"name": "FR", "rect": [0, 0, 64, 64]})");
  }
  // The kit's two language managers, on one object as on the kit's root,
  // on a device whose locale is `locale`.
  I18nManager& MakeKit(const char* locale) {
    // The locale is set just for the activation that reads it, and removed afterwards so that it
    // does not reach later tests.
    setenv("LC_ALL", locale, 1);
    tb::SceneObject* root = kittest::KitEnvironment::MakeRoot();
    auto* tables = root->AddComponent<I18nResourcesManager>();
    manager = root->AddComponent<I18nManager>();
    // The manager needs its tables as soon as it starts, so the handle is filled before the root
    // is activated.
    manager->i18NResourcesManager = tb::Handle<I18nResourcesManager>(tables);
    root->SetActive(true);
    unsetenv("LC_ALL");
    return *manager;
  }
  tb::Text* Label(const std::string& key, bool rich = false) {
    tb::SceneObject* o = tb::SceneObject::Create("Label " + key);
    tb::Text* text = rich ? o->AddComponent<tb::RichText>() : o->AddComponent<tb::Text>();
    // The key goes in as the label's text before the element is added, because the element takes
    // the key from there and replaces it with the translation.
    text->set_text(key);
    o->AddComponent<I18nElement>();
    return text;
  }

  kittest::KitEnvironment env;
  // Declared after env because it is built from env's content; members are destroyed in reverse
  // order, so the engine goes first.
  tb::testing::CheckedEngine engine{tb::EngineConfig{env.content()}};
  I18nManager* manager = nullptr;
};

TEST_F(I18nTest, GameTableOverBaseTableAndOnlyGameFilesMakeLanguages) {
  I18nManager& kit = MakeKit("fr_FR.UTF-8");
  const I18nResourcesManager& tables = *kit.i18NResourcesManager.Get();
  EXPECT_EQ(tables.languages(), (std::vector<std::string>{"EN", "FR"}));
  // BOTH is "jeu" in the game's FR table and "kit" in the base one, so this shows which wins.
  // KIT_ONLY then shows that the base still fills gaps.
  EXPECT_EQ(kit.GetString("BOTH"), "jeu");
  EXPECT_EQ(kit.GetString("KIT_ONLY"), "Confidentialité");
  EXPECT_EQ(tables.GetStrings("DE"), nullptr);
  EXPECT_TRUE(kit.GetCurrentSprite());
  EXPECT_FALSE(kit.GetLangSprite("EN"));  // no flag file: null, and nothing logged
}

TEST_F(I18nTest, AnUnshippedDeviceLanguageIsStoredButTextsComeInEnglish) {
  I18nManager& kit = MakeKit("de_DE");
  // The stored choice and the language in use may differ. DE has a base table alone, so it is
  // remembered but not used; if that table counted, HELLO would read "Hallo".
  EXPECT_EQ(tb::Prefs::GetString("LANGUAGE1"), "DE");
  EXPECT_EQ(kit.GetLanguage(), "EN");
  EXPECT_EQ(kit.GetString("HELLO"), "Hello");
  EXPECT_EQ(Label("HELLO")->text(), "Hello");
}

TEST_F(I18nTest, TheStoredLanguageWinsOverTheDevice) {
  tb::Prefs::SetString("LANGUAGE1", "FR");
  I18nManager& kit = MakeKit("en_GB");
  EXPECT_EQ(kit.GetLanguage(), "FR");
}

TEST_F(I18nTest, MissingAndEmptyTranslationsShowTheKey) {
  I18nManager& kit = MakeKit("en_GB");
  tb::LogCapture log;
  // An empty translation is treated like an absent one, so a label shows its key and not a blank.
  EXPECT_EQ(kit.GetString("EMPTY"), "EMPTY");
  EXPECT_EQ(kit.GetString("NOPE"), "NOPE");
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "Couldn't find the EN translation for \"NOPE\""));
}

TEST_F(I18nTest, ChangingTheLanguageRelabelsLiveLabelsOnlyAndPersists) {
  I18nManager& kit = MakeKit("en_GB");
  tb::Text* plain = Label("HELLO");
  tb::Text* rich = Label("BOTH", true);
  tb::Text* gone = Label("HELLO");
  EXPECT_TRUE(rich->object()->GetComponent<I18nElement>()->usingRichText);
  // Destroyed at once and not at the end of the frame, so the language change below runs with one
  // of its former labels already gone.
  engine.DestroyImmediate(gone->object());
  int changes = 0;
  kit.onChange.AddListener([&] { ++changes; });
  kit.SetLanguage("FR");
  EXPECT_EQ(plain->text(), "Bonjour");
  EXPECT_EQ(rich->text(), "jeu");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tb::Prefs::GetString("LANGUAGE1"), "FR");
}

TEST_F(I18nTest, ALangSelectorSwitchesTheLanguageThenCallsBack) {
  I18nManager& kit = MakeKit("en_GB");
  tb::SceneObject* o = tb::SceneObject::Create("FR");
  auto* selector = o->AddComponent<LangSelector>();
  selector->bLang = tb::Handle<tb::Button>(o->AddComponent<tb::Button>());
  selector->icon = tb::Handle<tb::Image>(o->AddComponent<tb::Image>());
  int chosen = 0;
  selector->Init("FR", &kit, [&] { ++chosen; });
  selector->Init("FR", &kit, [&] { ++chosen; });  // earlier click actions are replaced
  EXPECT_TRUE(selector->icon.Get()->sprite());
  selector->bLang.Get()->onClick.Invoke();
  EXPECT_EQ(kit.GetLanguage(), "FR");
  // Two Init calls and one click must give 1; a result of 2 would mean that click actions pile up.
  EXPECT_EQ(chosen, 1);
}

TEST_F(I18nTest, ABrokenTableIsReportedNamingFileAndKey) {
  // One bad entry costs that entry and not the table: IT is still listed as a language. ES is an
  // array and has no usable entries, so it is dropped whole.
  env.WriteResource("I18n/IT", R"({"HELLO": "Ciao", "COUNT": 3})");
  env.WriteResource("I18n/ES", R"(["not", "a table"])");
  tb::LogCapture log;
  I18nManager& kit = MakeKit("en_GB");
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "I18n/IT:/COUNT"));
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "I18n/ES"));
  EXPECT_EQ(kit.i18NResourcesManager.Get()->languages(), (std::vector<std::string>{"EN", "FR", "IT"}));
}

}  // namespace

namespace {

TEST(AResourcesManagerTest, SeriesStopAtTheFirstGapAndLogsFollowTheSwitch) {
  kittest::KitEnvironment env;
  // Number 4 is left out on purpose. Loading from 1 finds 1, 2 and 3 and stops, so 5 is not
  // reached; loading from 4 finds nothing at once.
  for (const char* n : {"1", "2", "3", "5"}) env.WriteResource(std::string("Series/Item") + n, R"({"name": "Item"})");
  tb::testing::CheckedEngine engine{tb::EngineConfig{env.content()}};
  auto config = std::make_shared<KXConfig>();
  config->activeLogs = KXLogCategories::FLResourceLoad;
  kittest::KitEnvironment::MakeRoot(config)->SetActive(true);
  tb::LogCapture log;
  EXPECT_EQ(AResourcesManager::LoadIterator("Series/Item", 1).size(), 3u);
  EXPECT_TRUE(log.Has(tb::LogLevel::Info, "[Fernloom - Ressource Loader] [Series/Item] : 3 GameObject load !"));
  // The test shares this config with the running kit, so the change takes effect at the next load
  // without a restart.
  config->activeLogs = KXLogCategories::None;
  log.Clear();
  EXPECT_EQ(AResourcesManager::LoadIterator("Series/Item", 4).size(), 0u);
  EXPECT_FALSE(log.Has(tb::LogLevel::Info, "Ressource Loader"));
}

TEST(AResourcesManagerTest, JsonOfAMissingOrMismatchedFileIsEmpty) {
  kittest::KitEnvironment env;
  env.WriteResource("Data/Numbers", R"({"a": 1.5})");
  env.WriteResource("Data/Text", R"("just text")");
  tb::testing::CheckedEngine engine{tb::EngineConfig{env.content()}};
  tb::LogCapture log;
  // The extra parentheses are needed because the comma in the map's template arguments would
  // otherwise split the macro's arguments.
  EXPECT_EQ((AResourcesManager::LoadJson<std::map<std::string, double>>("Data/Numbers").at("a")), 1.5);
  EXPECT_TRUE((AResourcesManager::LoadJson<std::map<std::string, double>>("Data/Missing").empty()));
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "[JSON]: Data/Missing not found !"));
  // Valid JSON of the wrong shape also gives an empty map, but is logged as an error, while an
  // absent file is a warning.
  EXPECT_TRUE((AResourcesManager::LoadJson<std::map<std::string, double>>("Data/Text").empty()));
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "Data/Text"));
}

}  // namespace
