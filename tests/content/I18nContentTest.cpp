// The kit's shipped translations: English and at least one more language
// (so the settings window offers a choice), each with every English key.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "services/Fernloom/I18nResourcesManager.h"
#include "tests/support/CheckedEngine.h"

namespace {

TEST(I18nContent, EnglishAndAnotherLanguageShipWithEveryKey) {
  tb::testing::CheckedEngine engine;
  auto* tables = tb::SceneObject::Create("Kit")->AddComponent<I18nResourcesManager>();
  ASSERT_GE(tables->languages().size(), 2u);
  const I18nResourcesManager::Table* english = tables->GetStrings("EN");
  ASSERT_TRUE(english);
  for (const std::string& code : tables->languages()) {
    SCOPED_TRACE(code);
    const I18nResourcesManager::Table* table = tables->GetStrings(code);
    for (const auto& [key, text] : *english) EXPECT_TRUE(table->contains(key)) << key;
    EXPECT_TRUE(tables->GetSprite(code)) << "a flag for the language list";
  }
}

}  // namespace
