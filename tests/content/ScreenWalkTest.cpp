// Every screen the game can reach, walked as a player would on the game's
// own content: the splash, the play scene in each of its menu modes, the
// showroom, and each window a button there opens. On each screen every
// button that is shown, takes clicks and lies in front at its place is
// tapped through the platform's pointer, each in a run of its own; the tap
// must change something a player sees (the scene, the menu mode, a window or
// object shown, a saved value, a label) against the same run without it.
// A button meant to do nothing there must not take clicks. And every shown
// widget's rectangle lies inside the 1080 x 1920 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbGlobal.h"
#include "level/AutoPlayer.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZLevelMapBase.h"
#include "level/ScreenDump.h"
#include "managers/Managers.h"
#include "services/Fernloom/IUrlOpener.h"
#include "services/Fernloom/KXBootstrapper.h"
#include "services/Fernloom/KXPlatform.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"
#include "tests/support/MemoryDataFolder.h"

namespace {

// Big steps keep the many runs quick; every timer a tap starts is longer than a frame.
constexpr double kFrame = 1.0 / 15;
constexpr int kSettleFrames = 23;  // a tap's press, release, click effects and their action
constexpr int kMaxDepth = 2;       // windows opened from a screen, and from those

enum class Start { Splash, Playing, Success, Fail, Showroom };

const char* NameOf(Start s) {
  switch (s) {
    case Start::Splash:
      return "splash";
    case Start::Playing:
      return "play, Playing";
    case Start::Success:
      return "play, PlayResultSuccess";
    case Start::Fail:
      return "play, PlayResultFail";
    case Start::Showroom:
      return "showroom";
  }
  return "";
}

// A screen: where it starts and the buttons tapped from there to open it.
struct Screen {
  Start start;
  std::vector<std::string> taps;
  std::string Describe() const {
    std::string text = NameOf(start);
    for (const std::string& t : taps) text += " > " + t;
    return text;
  }
};

class RecordingOpener : public IUrlOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>* opened) : _opened(opened) {}
  void OpenURL(const std::string& url) override { _opened->push_back(url); }

 private:
  std::vector<std::string>* _opened;
};

// One run of the game from a fresh data folder to a screen.
class GameRun {
 public:
  explicit GameRun(const Screen& screen) {
    RandomGenerator::Instance().Seed(1);
    // The kit's root, as the executable starts it, with a privacy page a browser would open.
    KXPlatform& platform = engine.System<KXPlatform>();
    platform.settings.Set(KXSettings::kDataPrivacyUrl, "https://example.org/privacy");
    platform.urlOpener = std::make_unique<RecordingOpener>(&_opened);
    platform.testBuild = false;  // a player's build
    KXBootstrapper::ExecuteKXManager();
    if (screen.start == Start::Showroom) {
      ok_ = engine.LoadSceneNow("scene_showroom");
      ArchiveManager* archive = Archive();
      if (!ok_ || !archive) {
        ok_ = false;
        return;
      }
      // A figure owned and earning, the claim tutorial seen: the income button has something to open.
      archive->Items().AddBlock(DescriptorElement::QZBlockType::Bear);
      archive->GalleryIncome().AddGalleryIncomeEarningBlock(DescriptorElement::QZBlockType::Bear);
      archive->Tutorial().AddTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim, 1);
      data.AdvanceSeconds(120);
      Step(kSettleFrames);
    } else {
      ok_ = engine.LoadSceneNow("scene_splash");
      if (!ok_) return;
      Step(1);
      if (screen.start != Start::Splash) _ToPlay(screen.start);
    }
    for (const std::string& tap : screen.taps)
      if (ok_) ok_ = Tap(tap);
    if (const ControllerGame* controller = UmbGlobal::GetControllerGame()) _level = controller->CurrentLevel();
    _hadLevel = _level.Get() != nullptr;
  }

  bool ok() const { return ok_; }
  void Step(int frames) { engine.StepFrames(frames, kFrame); }
  static ArchiveManager* Archive() { return Managers::Instance() ? Managers::Instance()->Archive() : nullptr; }

  // The buttons a player can tap: shown, taking clicks, and the first click
  // handler under their centre; by path.
  std::vector<std::string> Tappable() {
    std::vector<std::string> paths;
    for (tb::Button* button : _AllButtons())
      if (_InFront(*button)) paths.push_back(button->object()->Path());
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
  }

  // Taps the button at `path` through the pointer and lets its action run.
  bool Tap(const std::string& path) {
    for (tb::Button* button : _AllButtons()) {
      if (button->object()->Path() != path || !_InFront(*button)) continue;
      const tb::Vec2 at = _Centre(*button);
      engine.System<tb::InputSystem>().Tap(at);
      Step(kSettleFrames);
      return true;
    }
    return false;
  }

  // What a player sees: the scene, the menu mode, the run state, the level
  // (and whether it was loaded again), the saved values, the labels, the
  // objects shown and the pages opened in a browser.
  tb::Json Observe() {
    tb::Json doc = ScreenDump::Capture(engine);
    const ControllerGame* controller = UmbGlobal::GetControllerGame();
    const bool reloaded = _hadLevel && (!controller || controller->CurrentLevel() != _level.Get());
    tb::Json shown = tb::Json::array();
    for (const tb::Json& o : doc["objects"])
      if (o["active"].get<bool>()) shown.push_back(o["path"]);
    return {{"scene", doc["scene"]}, {"uiMode", doc["uiMode"]},     {"state", doc["gameState"]["state"]},
            {"level", doc["level"]}, {"archives", doc["archives"]}, {"labels", doc["labels"]},
            {"shown", shown},        {"reloaded", reloaded},        {"opened", _opened}};
  }

  // Shown widgets (graphics and buttons of screen canvases) whose rectangle leaves the screen.
  std::vector<std::string> OffScreen() {
    std::vector<std::string> out;
    const float w = static_cast<float>(engine.screenWidth()), h = static_cast<float>(engine.screenHeight());
    for (const auto& root : engine.roots()) {
      for (tb::RectTransform* rect : root->GetComponentsInChildren<tb::RectTransform>()) {
        const tb::SceneObject& o = *rect->object();
        const tb::Graphic* graphic = o.GetComponent<tb::Graphic>();
        const bool widget = (graphic && graphic->enabled()) || o.GetComponent<tb::Button>();
        tb::Canvas* canvas = o.GetComponentInParent<tb::Canvas>();
        // A scroll view's content shows through its viewport only.
        if (!widget || !o.activeInHierarchy() || !canvas || o.GetComponentInParent<tb::Mask>() ||
            canvas->rootCanvas()->renderMode != tb::Canvas::RenderMode::ScreenSpaceOverlay)
          continue;
        const auto corners = rect->worldCorners();
        const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
        const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
        constexpr float kSlack = 0.5f;
        if (x1 - x0 <= 0 || y1 - y0 <= 0) continue;  // nothing to see
        if (x0 < -kSlack || y0 < -kSlack || x1 > w + kSlack || y1 > h + kSlack)
          out.push_back(o.Path() + " spans x " + std::to_string(x0) + " to " + std::to_string(x1) + ", y " +
                        std::to_string(y0) + " to " + std::to_string(y1));
      }
    }
    return out;
  }

  archivetest::ArchiveEnvironment data;
  testsupport::MemoryDataFolder memory;
  tb::testing::CheckedEngine engine;

 private:
  void _ToPlay(Start start) {
    // Tutorials seen: their masks would cover the buttons walked here (the automatic player answers them).
    if (ArchiveManager* archive = Archive()) {
      ArchiveTutorial& t = archive->Tutorial();
      for (int id : {Define::TutorialIDTapFast, Define::TutorialIDRotateBlock, Define::TutorialIDUIGuide,
                     Define::TutorialIDAddBlockPiece, Define::TutorialIDUpgradeIncomeLevel,
                     Define::TutorialIDShowRoomButton, Define::TutorialIDShowRoomIncomeClaim})
        t.AddTutorialShowCountForTutorialID(id, 9);
      t.AddTutorialMergeShowCouint(0, 9);
      t.AddTutorialDragAndInstallShowCount(0, 9);
    }
    ControllerGame* controller = nullptr;
    for (int i = 0;
         i < 600 && !(controller && controller->CurrentLevel() && GameState::gameState == GameState::State::Playing);
         ++i) {
      Step(1);
      controller = UmbGlobal::GetControllerGame();
    }
    if (!controller || !controller->CurrentLevel()) {
      ok_ = false;
      return;
    }
    Step(kSettleFrames);
    // A piece on the board: a replay of the level shows.
    if (start == Start::Playing) {
      ok_ = AutoPlayer::Press(engine, AutoPlayer::HudAction::AddBlockByMoney);
      Step(kSettleFrames);
    }
    if (start == Start::Success) ok_ = controller->ProcessSuccess(controller->CurrentLevel());
    if (start == Start::Fail) controller->ProcessFail(controller->CurrentLevel());
    Step(kSettleFrames * 2);  // result screens open over a second or two
  }

  std::vector<tb::Button*> _AllButtons() const {
    std::vector<tb::Button*> all;
    for (const auto& root : engine.roots())
      for (tb::Button* b : root->GetComponentsInChildren<tb::Button>())
        if (b->IsInteractable()) all.push_back(b);
    return all;
  }

  static tb::Vec2 _Centre(const tb::Button& button) {
    const auto* rect = button.object()->GetComponent<tb::RectTransform>();
    const auto c = rect ? rect->worldCorners() : std::array<tb::Vec3, 4>{};
    return rect ? tb::Vec2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2)
                : tb::Vec2(button.transform()->position().x, button.transform()->position().y);
  }

  // Whether a tap at the button's centre reaches it: the front hit's first click handler up is this button.
  bool _InFront(const tb::Button& button) const {
    tb::EventSystem* events = tb::EventSystem::current();
    if (!events) return false;
    tb::PointerEventData data(events);
    data.position = _Centre(button);
    std::vector<tb::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (const tb::SceneObject* o = hits.front().gameObject.Get(); o; o = o->parent())
      for (const tb::Button* b : o->GetComponents<tb::Button>())
        if (b->isActiveAndEnabled()) return b == &button;
    return false;
  }

  bool ok_ = false;
  tb::Handle<QZLevelMapBase> _level;  // the level shown once the screen is reached
  bool _hadLevel = false;
  std::vector<std::string> _opened;
};

// The differences between two observations, by key, for the message.
std::string Diff(const tb::Json& a, const tb::Json& b) {
  std::string keys;
  for (const auto& [key, value] : a.items())
    if (b[key] != value) keys += (keys.empty() ? "" : ", ") + key;
  return keys.empty() ? "nothing" : keys;
}

TEST(ScreenWalk, EveryShownButtonDoesSomethingAndEveryWidgetIsOnTheScreen) {
  std::vector<Screen> queue;
  for (Start s : {Start::Splash, Start::Playing, Start::Success, Start::Fail, Start::Showroom})
    queue.push_back({s, {}});
  // The main menu, where the fail screen leads.
  queue.push_back({Start::Fail, {"Canvas/MenuPlayResultFail/MainMenu"}});
  std::set<std::vector<std::string>> seen;  // screens by their buttons: each walked once
  std::set<std::string> known;              // buttons of the screens walked or queued
  int tapped = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Screen screen = queue[next];
    SCOPED_TRACE(screen.Describe());
    std::vector<std::string> buttons;
    tb::Json before;
    {
      GameRun control(screen);
      ASSERT_TRUE(control.ok()) << "cannot reach " << screen.Describe();
      for (const std::string& off : control.OffScreen()) ADD_FAILURE() << off << ", off the 1080 x 1920 screen";
      buttons = control.Tappable();
      if (!seen.insert(buttons).second) continue;
      known.insert(buttons.begin(), buttons.end());
      control.Step(kSettleFrames);
      before = control.Observe();
    }
    for (const std::string& path : buttons) {
      GameRun run(screen);
      ASSERT_TRUE(run.ok());
      ASSERT_TRUE(run.Tap(path)) << path;
      ++tapped;
      const tb::Json after = run.Observe();
      EXPECT_TRUE(after != before) << path << " takes a tap and changes nothing (" << Diff(after, before)
                                   << " differs)";
      // A window opened (buttons not met yet, on the same screen): walk it too.
      const std::vector<std::string> now = run.Tappable();
      const bool opened = std::any_of(now.begin(), now.end(), [&](const std::string& b) { return !known.contains(b); });
      if (opened && after["scene"] == before["scene"] && after["uiMode"] == before["uiMode"] &&
          static_cast<int>(screen.taps.size()) < kMaxDepth) {
        Screen deeper = screen;
        deeper.taps.push_back(path);
        queue.push_back(deeper);
        known.insert(now.begin(), now.end());
      }
    }
  }
  EXPECT_GT(tapped, 40) << "the walk reached too few buttons";
}

}  // namespace
