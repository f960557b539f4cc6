// What the kit runs on: the start priorities of its managers, the
// installation settings file, and the device key kept apart from the kit's
// preferences.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/File.h"
#include "engine/storage/Prefs.h"
#include "services/Fernloom/KXPlatform.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

// Lower numbers start first: the root at -20, then the data and service managers at -15, the
// languages at -14, and ads and settings at -10. Managers that share a number get no order from
// this table.
TEST(KXPlatform, TheKitsManagersStartBeforeTheGameInTheirFixedOrder) {
  const std::pair<const char*, int> priorities[] = {
      {"KXManager", -20},      {"KXDataManager", -15},      {"AnalyticsManager", -15},     {"RequestManager", -15},
      {"MmpManagerBase", -15}, {"FBManagerBase", -15},      {"ABTestingManagerBase", -15}, {"I18nManagerBase", -14},
      {"AdsManager", -10},     {"SettingManagerBase", -10},
  };
  for (const auto& [name, priority] : priorities) {
    SCOPED_TRACE(name);
    const tb::ComponentType* type = tb::TypeRegistry::Find(name);
    // Types are looked up by their registered name, so a renamed or unregistered one ends the test
    // here before the null pointer is used.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->priority, priority);
  }
}

struct SettingsCase {
  const char* what;
  const char* text;  // null: no file
  std::string url;
  bool warned;
};

// A bad entry costs only itself and leaves the other texts readable, whereas a file that is not an
// object of texts gives no settings at all. An absent file is normal and raises no warning.
TEST(KXSettings, TheFileIsReadAsTextsAndABrokenOneAsNoSettings) {
  const SettingsCase cases[] = {
      {"no file", nullptr, "", false},
      {"texts", R"({"url_prod": "https://a.test/v", "other": "x"})", "https://a.test/v", false},
      {"a number among texts", R"({"url_prod": "https://a.test/v", "bad": 3})", "https://a.test/v", true},
      {"not an object", R"(["url_prod"])", "", true},
      {"not JSON", "{url_prod", "", true},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each row, so the "no file" case really has none and no row reads another's
    // file.
    archivetest::ArchiveEnvironment data;
    if (c.text) {
      ASSERT_TRUE(tb::WriteFileAtomic(data.folder() / KXSettings::kFileName, std::string(c.text)));
    }
    tb::LogCapture log;
    const KXSettings settings = KXSettings::Load();
    EXPECT_EQ(settings.Get(KXSettings::kUrlProd), c.url);
    EXPECT_EQ(log.Has(tb::LogLevel::Warning), c.warned);
    // Values are never logged.
    for (const tb::LogEntry& e : log.Entries()) EXPECT_EQ(e.text.find("https://a.test"), std::string::npos);
  }
}

TEST(KXSettings, AKeyQuotedInAWarningHasItsControlBytesEscaped) {
  archivetest::ArchiveEnvironment data;
  ASSERT_TRUE(tb::WriteFileAtomic(data.folder() / KXSettings::kFileName, std::string(R"({"url\u001b[2J\r": 3})")));
  tb::LogCapture log;
  KXSettings::Load();
  ASSERT_TRUE(log.Has(tb::LogLevel::Warning, "\"url\\x1B[2J\\x0D\" is not a text"));
  for (const tb::LogEntry& e : log.Entries()) {
    EXPECT_EQ(e.text.find('\x1b'), std::string::npos) << "a raw escape byte reached the log";
    EXPECT_EQ(e.text.find('\r'), std::string::npos);
  }
}

TEST(KXDeviceInfo, TheDeviceKeyIsMadeOnceAndOutlivesAWipeOfThePreferences) {
  archivetest::ArchiveEnvironment data;
  const KXDeviceInfo first = KXDeviceInfo::OfThisMachine(KXSettings());
  EXPECT_EQ(first.deviceKey.size(), 32u);
  EXPECT_GT(first.processorCount, 0);
  // The key has a file of its own, so wiping the preferences must not change it and the device
  // keeps its identity.
  tb::Prefs::DeleteAll();
  EXPECT_EQ(KXDeviceInfo::OfThisMachine(KXSettings()).deviceKey, first.deviceKey);
  // Content that does not have the form of a key is not accepted, and another key is used in its
  // place.
  ASSERT_TRUE(tb::WriteFileAtomic(data.folder() / KXDeviceInfo::kDeviceKeyFile, std::string("not a key")));
  EXPECT_NE(KXDeviceInfo::OfThisMachine(KXSettings()).deviceKey, "not a key");
  // Drops the preferences held in memory, so they do not carry over to a later test.
  tb::Prefs::Unload();
}

}  // namespace
