// Every pooled window, popup and tutorial kind of the interface has a
// template at its path that carries the class its pop hands out with every
// part that class needs (a window missing one would stay unwired), and the
// settings panel and the internet checker templates the scenes place.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "managers/ResourceLoader.h"
#include "ui/QZPfUIInternetChecker.h"
#include "ui/QZPfUIPopupMiddleBonus.h"
#include "ui/QZPfUISetting.h"
#include "ui/QZPfUIShowOfflineEarning.h"
#include "ui/QZPfUITutorialDragAndDrop.h"
#include "ui/QZPfUITutorialReverseMask.h"
#include "ui/QZPfUITutorialSwipe.h"
#include "ui/QZPfUITutorialTap.h"
#include "ui/QZPfUIWindowBoosterShop.h"
#include "ui/QZPfUIWindowShop.h"

namespace {

using Kind = ResourceLoader::PrefabKind;

// One template to instantiate and the check its object must pass. Keeping the check as a function
// lets classes with different readiness tests share the single loop at the end of the test.
struct Row {
  std::string path;
  std::function<bool(const tb::SceneObject&)> ready;
};

// Checks presence only, for classes whose parts are not looked at here. T is named apart from the
// kind because two kinds, TapFast and FullSetAnswer, are popped as the same class.
template <class T>
Row Carries(Kind kind) {
  return {ResourceLoader::_PathOf(kind), [](const tb::SceneObject& o) { return o.GetComponent<T>() != nullptr; }};
}
// Stricter than Carries: the component must be there and report itself wired. It takes a path
// instead of a kind so that the settings panel, listed by a literal path, can use it too.
template <class T>
Row Wired(std::string path) {
  return {std::move(path), [](const tb::SceneObject& o) {
            const T* t = o.GetComponent<T>();
            return t && t->IsWired();
          }};
}

TEST(WindowTemplates, EveryKindCarriesItsClassWithAllItsParts) {
  tb::Engine engine;
  const Row rows[] = {
      Wired<QZPfUIShowOfflineEarning>(ResourceLoader::_PathOf(Kind::QZPfUIShowOfflineEarning)),
      Wired<QZPfUIPopupMiddleBonus>(ResourceLoader::_PathOf(Kind::QZPfUIPopupMiddleBonus)),
      Wired<QZPfUIWindowShop>(ResourceLoader::_PathOf(Kind::QZPfUIWindowShop)),
      Wired<QZPfUIWindowBoosterShop>(ResourceLoader::_PathOf(Kind::QZPfUIWindowBoosterShop)),
      Wired<QZPfUISetting>("Prefabs/UI/QZPfUISetting"),
      Carries<QZPfUITutorialTap>(Kind::QZPfUITutorialTapFast),
      Carries<QZPfUITutorialTap>(Kind::QZPfUITutorialFullSetAnswer),
      Carries<QZPfUITutorialSwipe>(Kind::QZPfUITutorialRotateBlock),
      Carries<QZPfUITutorialDragAndDrop>(Kind::QZPfUITutorialDragAndDropBlock),
      {ResourceLoader::_PathOf(Kind::QZPfUITutorialReverseMask),
       [](const tb::SceneObject& o) {
         const auto* mask = o.GetComponent<QZPfUITutorialReverseMask>();
         // This class is asked HasParts() instead of IsWired(), so its row spells out its own
         // check.
         return mask && mask->HasParts();
       }},
      {"Prefabs/UI/QZPfUIInternetChecker",
       [](const tb::SceneObject& o) { return o.GetComponent<QZPfUIInternetChecker>() != nullptr; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    // Declared inside the loop and before Instantiate, so the errors counted below belong to this
    // row alone.
    tb::LogCapture log;
    const tb::SceneObject* o = engine.Instantiate(row.path);
    // A missing template ends the whole test here, since the next check dereferences the object;
    // the rows after it are then not tried.
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(row.ready(*o));
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  }
}

}  // namespace
