// No scene or template places a do-nothing base where the game has the
// working class of that role: the bases the lower layers declare and the
// interface, effects and services fill, each with the class that fills it.
// Such a base would stand on the screen and answer nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/TypeRegistry.h"
#include "engine/storage/Json.h"
#include "level/AnalyticsWrapperBase.h"
#include "level/KXManagerBase.h"
#include "level/QZAutoHideButtonBase.h"
#include "level/QZPfUIImageGuideBase.h"
#include "level/QZPfUIInternetCheckerBase.h"
#include "level/QZPfUIInventoryBase.h"
#include "level/QZPfUIMenuMainBase.h"
#include "level/QZPfUIMenuPlayResultFailBase.h"
#include "level/QZPfUIMenuPlayResultSuccessBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZPfUIMoneyBase.h"
#include "level/QZPfUIPopupMiddleBonusBase.h"
#include "level/QZPfUIProgressBarExBase.h"
#include "level/QZPfUISettingBase.h"
#include "level/QZPfUIShowOfflineEarningBase.h"
#include "level/QZPfUISimpleButtonBase.h"
#include "level/QZPfUITutorialDragAndDropBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZPfUITutorialTapBase.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "level/QZPfUIWindowShopBase.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "level/TutorialOverlayBase.h"
#include "services/AnalyticsWrapper.h"
#include "services/Fernloom/KXManager.h"
#include "ui/QZAutoHideButton.h"
#include "ui/QZPfUIImageGuide.h"
#include "ui/QZPfUIInternetChecker.h"
#include "ui/QZPfUIInventory.h"
#include "ui/QZPfUIMenuMain.h"
#include "ui/QZPfUIMenuPlayResultFail.h"
#include "ui/QZPfUIMenuPlayResultSuccess.h"
#include "ui/QZPfUIMenuPlaying.h"
#include "ui/QZPfUIMoney.h"
#include "ui/QZPfUIPopupMiddleBonus.h"
#include "ui/QZPfUIProgressBarEx.h"
#include "ui/QZPfUISetting.h"
#include "ui/QZPfUIShowOfflineEarning.h"
#include "ui/QZPfUISimpleButton.h"
#include "ui/QZPfUITutorialDragAndDrop.h"
#include "ui/QZPfUITutorialReverseMask.h"
#include "ui/QZPfUITutorialTap.h"
#include "ui/QZPfUIWindowBoosterShop.h"
#include "ui/QZPfUIWindowShop.h"
#include "ui/QZPfUIWindowShopButton.h"
#include "ui/QZProgressLevelItem.h"
#include "ui/TutorialBase.h"

namespace {

namespace fs = std::filesystem;

// Pairs the type name of each do-nothing base with that of the class that replaces it, and
// searches the content for the base names. One test looks up the working names in the type
// registry. The other turns the pairs into a map, parses each content file as plain JSON without
// starting an engine, and lets Walk go down the object tree comparing component types with the
// map's keys.
struct Role {
  const char* base;
  const char* working;
};

template <class Base, class Working>
Role Filled(const char* base, const char* working) {
  // A wrong pairing stops the build instead of giving a misleading failure message. The stored
  // pointers come from string literals, which last as long as the program, so Role needs no
  // copies.
  static_assert(std::is_base_of_v<Base, Working>, "the working class fills the base");
  return {base, working};
}
// The names are turned into text exactly as written, so the checked types and the searched strings
// cannot drift apart: ROLE(KXManagerBase, KXManager) stores "KXManagerBase" and "KXManager". Write
// a class here as the content files spell it, since the text is compared whole.
#define ROLE(BASE, WORKING) Filled<BASE, WORKING>(#BASE, #WORKING)

// Every base of a role the game fills, and the class that fills it.
const Role kRoles[] = {
    ROLE(AnalyticsWrapperBase, AnalyticsWrapper),
    ROLE(KXManagerBase, KXManager),
    ROLE(QZAutoHideButtonBase, QZAutoHideButton),
    ROLE(QZPfUIImageGuideBase, QZPfUIImageGuide),
    ROLE(QZPfUIInternetCheckerBase, QZPfUIInternetChecker),
    ROLE(QZPfUIInventoryBase, QZPfUIInventory),
    ROLE(QZPfUIMenuMainBase, QZPfUIMenuMain),
    ROLE(QZPfUIMenuPlayResultFailBase, QZPfUIMenuPlayResultFail),
    ROLE(QZPfUIMenuPlayResultSuccessBase, QZPfUIMenuPlayResultSuccess),
    ROLE(QZPfUIMenuPlayingBase, QZPfUIMenuPlaying),
    ROLE(QZPfUIMoneyBase, QZPfUIMoney),
    ROLE(QZPfUIPopupMiddleBonusBase, QZPfUIPopupMiddleBonus),
    ROLE(QZPfUIProgressBarExBase, QZPfUIProgressBarEx),
    ROLE(QZPfUISettingBase, QZPfUISetting),
    ROLE(QZPfUIShowOfflineEarningBase, QZPfUIShowOfflineEarning),
    ROLE(QZPfUISimpleButtonBase, QZPfUISimpleButton),
    ROLE(QZPfUITutorialDragAndDropBase, QZPfUITutorialDragAndDrop),
    ROLE(QZPfUITutorialReverseMaskBase, QZPfUITutorialReverseMask),
    ROLE(QZPfUITutorialTapBase, QZPfUITutorialTap),
    ROLE(QZPfUIWindowBoosterShopBase, QZPfUIWindowBoosterShop),
    ROLE(QZPfUIWindowShopBase, QZPfUIWindowShop),
    ROLE(QZPfUIWindowShopButtonBase, QZPfUIWindowShopButton),
    ROLE(QZProgressLevelItemBase, QZProgressLevelItem),
    ROLE(TutorialOverlayBase, TutorialBase),
};

// Each object's components, by the names from the file's root down.
void Walk(const tb::Json& object, const std::string& path, const std::map<std::string, std::string>& working,
          const std::string& file) {
  // Anything that is not an object is passed over, which also ends the recursion for odd entries
  // in a children array.
  if (!object.is_object()) return;
  // The path grows by one name per level: a child B under a root A is reported as /A/B, and an
  // object without a name shows as a question mark.
  const std::string here = path + "/" + object.value("name", std::string("?"));
  if (object.contains("components") && object["components"].is_array())
    for (const tb::Json& component : object["components"]) {
      // Entries without a text type are skipped, because reading the type as a string would throw
      // on them.
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
      // The whole name must match, so a component of the working class is not reported. A hit is a
      // non-fatal failure, and the walk goes on to list the rest.
      const auto found = working.find(component["type"].get<std::string>());
      if (found != working.end())
        ADD_FAILURE() << file << ": " << here << " carries " << found->first << ", which does nothing; the game's "
                      << found->second << " fills that role";
    }
  if (object.contains("children") && object["children"].is_array())
    for (const tb::Json& child : object["children"]) Walk(child, here, working, file);
}

TEST(DeadWidgets, EveryWorkingClassIsRegistered) {
  // EXPECT rather than ASSERT, so that one run names all the classes that are not registered.
  for (const Role& role : kRoles) EXPECT_NE(tb::TypeRegistry::Find(role.working), nullptr) << role.working;
}

TEST(DeadWidgets, NoSceneOrTemplatePlacesABaseWhoseRoleTheGameFills) {
  std::map<std::string, std::string> working;
  // The map is keyed by the base's name, so each base may have one row in the table; a second row
  // would replace the first.
  for (const Role& role : kRoles) working[role.base] = role.working;
  const fs::path root = TB_CONTENT_DIR;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const tb::Json doc = tb::Json::parse(in, nullptr, false);
    if (!doc.is_object()) continue;  // the loaders' own check names a broken file
    // Counted after the object check, so the expectation at the end shows that at least one file
    // was really walked.
    ++files;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    // A file with an objects field holds several roots, each walked from an empty path; otherwise
    // the document is itself the root. Files of other kinds, with neither components nor children,
    // go through without a result.
    if (doc.contains("objects"))
      for (const tb::Json& object : doc["objects"]) Walk(object, "", working, file);
    else
      Walk(doc, "", working, file);
  }
  // Guards against a wrong or empty content folder, where the loop would find nothing and the test
  // would pass.
  EXPECT_GT(files, 0);
}

}  // namespace
