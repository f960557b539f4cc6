// Every pooled interface kind whose class the game has has a template at
// its path, and every template there carries, on its root, the class its
// pop hands out; every interface template loads without an error.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "managers/ResourceLoader.h"

namespace {

using Kind = ResourceLoader::PrefabKind;

// The pooled kinds of the interface and the class each is popped as.
struct UIKind {
  Kind kind;
  const char* className;
};
const UIKind kUIKinds[] = {
    {Kind::QZPf3DIn2D, "QZPf3DIn2D"},
    {Kind::QZPfUIShowOfflineEarning, "QZPfUIShowOfflineEarning"},
    {Kind::QZPfUIPopupMiddleBonus, "QZPfUIPopupMiddleBonus"},
    {Kind::QZPfUIConfirmMinigame, "QZPfUIConfirmMinigame"},
    {Kind::QZPfUINewWorker, "QZPfUINewWorker"},
    {Kind::QZPfUIMenuLevelComplete, "QZPfUIMenuLevelComplete"},
    {Kind::QZPfUIActionTextTitle, "QZPfUIActionTextTitle"},
    {Kind::QZPfUIImageGuide, "QZPfUIImageGuide"},
    {Kind::QZPfUIWindowShop, "QZPfUIWindowShop"},
    {Kind::QZPfUIWindowBoosterShop, "QZPfUIWindowBoosterShop"},
    {Kind::QZPfUITutorialTapFast, "QZPfUITutorialTap"},
    {Kind::QZPfUITutorialFullSetAnswer, "QZPfUITutorialTap"},
    {Kind::QZPfUITutorialDragAndDropBlock, "QZPfUITutorialDragAndDrop"},
    {Kind::QZPfUITutorialRotateBlock, "QZPfUITutorialSwipe"},
    {Kind::QZPfUITutorialReverseMask, "QZPfUITutorialReverseMask"},
};

bool RootCarries(const tb::SceneObject& root, const std::string& name) {
  for (const tb::Component* c : root.GetComponents<tb::Component>())
    if (c->componentType().name == name) return true;
  return false;
}

TEST(UITemplates, EveryPooledKindWhoseClassExistsHasATemplateCarryingIt) {
  tb::Engine engine;
  int checked = 0;
  for (const UIKind& k : kUIKinds) {
    const std::string path = ResourceLoader::_PathOf(k.kind);
    const std::string name = k.className;
    SCOPED_TRACE(path);
    const bool built = tb::TypeRegistry::Find(name) != nullptr;
    const bool made = engine.resources().Exists(path);
    // A template without its class would hand out objects its pop rejects.
    if (made) {
      EXPECT_TRUE(built) << "a template for a class the game does not have";
    }
    if (!built) continue;
    EXPECT_TRUE(made) << "no template for a class the game has";
    if (!made) continue;
    tb::LogCapture log;
    const tb::SceneObject* prefab = engine.resources().Load(path);
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(RootCarries(*prefab, name));
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0);
    ++checked;
  }
  EXPECT_GE(checked, 6) << "the holder, the confirm popups, the banner and the two guides at least";
}

TEST(UITemplates, EveryInterfaceTemplateLoadsWithoutErrors) {
  tb::Engine engine;
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TB_CONTENT_DIR) / "Prefabs/UI")) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = "Prefabs/UI/" + entry.path().stem().string();
    SCOPED_TRACE(path);
    tb::LogCapture log;
    EXPECT_NE(engine.resources().Load(path), nullptr);
    for (const tb::LogEntry& e : log.Entries()) EXPECT_NE(e.level, tb::LogLevel::Error) << e.text;
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
}

}  // namespace
