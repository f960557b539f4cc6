/*
 * Walks the running engine and turns what it finds into one JSON document. Capture goes through
 * the scene roots for objects and labels, then the menus for buttons, then the hub's managers for
 * level and archive values, and Write saves the result as text. The helpers either return a
 * finished value or append to arrays that Capture owns. A missing controller, manager or build
 * task leaves null or an empty list in its place, so the top-level keys stay the same.
 */
#include "level/ScreenDump.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Label3D.h"
#include "engine/storage/File.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/DescriptorElement.h"
#include "foundation/GameState.h"
#include "level/ControllerUI.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "managers/LevelManager.h"
#include "managers/Managers.h"

namespace {

// Has no default case, so a compiler that warns about unhandled enum values can point out a new
// state. The views refer to string literals and stay valid after the return.
std::string_view NameOf(GameState::State state) {
  switch (state) {
    case GameState::State::None:
      return "None";
    case GameState::State::Prepare:
      return "Prepare";
    case GameState::State::BeforePlaying:
      return "BeforePlaying";
    case GameState::State::Playing:
      return "Playing";
    case GameState::State::Pause:
      return "Pause";
    case GameState::State::Revive:
      return "Revive";
    case GameState::State::GameOver:
      return "GameOver";
    case GameState::State::PassLevel:
      return "PassLevel";
  }
  // Reached only by a value outside the cases above.
  return "";
}

// A figure by its catalogue name; null for none.
tb::Json BlockName(DescriptorElement::QZBlockType type) {
  const std::string_view name = DescriptorElement::BlockNameOf(type);
  return name.empty() ? tb::Json(nullptr) : tb::Json(std::string(name));
}

// A position becomes a plain three-number array: (1, 2, 3) is written as [1, 2, 3].
tb::Json Vector(const tb::Vec3& v) { return tb::Json::array({v.x, v.y, v.z}); }

// Objects depth first, a node before its children, in the engine's root order.
void AddObjects(const tb::SceneObject& object, tb::Json& objects, tb::Json& labels) {
  // Returning here drops the whole subtree, as the children are visited only at the end of this
  // function.
  if (object.destroyQueued()) return;
  const std::string path = object.Path();
  // Hidden objects are listed too, with active false; only their labels are left out below.
  objects.push_back(
      {{"path", path}, {"position", Vector(object.transform()->position())}, {"active", object.activeInHierarchy()}});
  if (object.activeInHierarchy()) {
    // A label counts as shown when its object is active in the hierarchy and the component itself
    // is enabled. Its entry repeats the object's path so that the two lists can be matched.
    for (const tb::Text* text : object.GetComponents<tb::Text>())
      if (text->enabled()) labels.push_back({{"path", path}, {"text", text->visibleText()}});
    for (const tb::Label3D* label : object.GetComponents<tb::Label3D>())
      if (label->enabled()) labels.push_back({{"path", path}, {"text", label->text}});
  }
  for (const auto& child : object.children()) AddObjects(*child, objects, labels);
}

// The buttons of the menus shown: path, whether the button itself is shown
// and takes clicks, its face (the button object's name, as Money or AD of a
// purchase button) and the texts on it.
void AddWidgets(const tb::SceneObject& menu, tb::Json& widgets) {
  // Hidden buttons inside a shown menu are kept, and the active field tells them apart.
  for (const tb::Button* button : menu.GetComponentsInChildren<tb::Button>(true)) {
    const tb::SceneObject& o = *button->object();
    std::string text;
    // Joins the button's texts with single spaces in the order found: "Buy" and "50" become "Buy
    // 50".
    for (const tb::Text* label : o.GetComponentsInChildren<tb::Text>(true)) {
      if (!text.empty()) text += " ";
      text += label->visibleText();
    }
    widgets.push_back({{"path", o.Path()},
                       {"active", o.activeInHierarchy()},
                       {"interactable", button->IsInteractable()},
                       {"face", o.name()},
                       {"text", text}});
  }
}

// Reads the static GameState, so it needs no manager and is filled in even while the hub is
// missing.
tb::Json GameStateValues() {
  return {{"state", NameOf(GameState::gameState)},
          {"playTimeInLevel", GameState::PlayTimeInLevel.Get()},
          {"timeScaleForCurrentTap", GameState::TimeScaleForCurrentTap.Get()},
          {"currentLevelTotalBlockPartCount", GameState::CurrentLevelTotalBlockPartCount.Get()},
          {"blockCompleteness", GameState::GetBlockCompleteness()},
          {"gameResultBlockType", BlockName(GameState::GameResultBlockType)}};
}

// The key strings are spelled out here rather than taken from the members, so renaming a member
// leaves the document alone, while changing a key changes what its readers must look for.
tb::Json ArchiveValues(ArchiveManager& archive) {
  ArchiveItems& items = archive.Items();
  // Created as an array so that owning no figures is written as [] and not as null; the board and
  // the earning list below are set up the same way.
  tb::Json owned = tb::Json::array();
  for (int i = 0; i < items.GetRetainedBlockCount(); ++i) owned.push_back(BlockName(items.GetRetainedBlock(i)));
  ArchiveStatus& status = archive.Status();
  tb::Json board = tb::Json::object();
  // JSON object keys are strings, so the position is converted: a piece of level 2 at position 3
  // becomes "3": 2.
  for (const auto& [position, level] : status.GetAllRetainedBlockPiece())
    board[std::to_string(position)] = static_cast<int>(level);
  ArchiveGalleryIncome& gallery = archive.GalleryIncome();
  tb::Json earning = tb::Json::array();
  // Only the figure of each entry is listed; the income appears as one total below.
  for (const auto& entry : gallery.GetGalleryIncomeBlocks()) earning.push_back(BlockName(entry.first));
  return {{"items",
           {{"money", items.Money()},
            {"gem", items.Gem()},
            {"videoTicket", items.VideoTicket()},
            {"upgradeLevelIncome", items.UpgradeLevelIncome},
            {"boosterAutoTap", items.BoosterAutoTap},
            {"boosterSpeedUp", items.BoosterSpeedUp},
            {"ownedBlocks", owned}}},
          {"status",
           {{"openedBlockPartCount", status.OpenedBlockPartCount},
            {"blockPieceBaseLevel", status.BlockPieceBaseLevel},
            {"blockPartCreated", status.BlockPartCreated},
            {"isNextPartReady", status.IsNextPartReady},
            {"numberOfBlockPieceCreated", status.NumberOfBlockPieceCreated},
            {"lastOpenedBlockType", BlockName(status.LastOpenedBlockType)},
            {"boardPieces", board}}},
          {"boosterStatus",
           {{"autoTapRemainedTime", archive.BoosterStatus().BoosterAutoTapRemainedTime},
            {"speedUpRemainedTime", archive.BoosterStatus().BoosterSpeedUpRemainedTime}}},
          {"galleryIncome", {{"total", gallery.GetTotalGalleryIncome()}, {"earningBlocks", earning}}},
          {"option", {{"sfx", archive.Option().Sfx()}, {"vibration", archive.Option().Vibration()}}}};
}

}  // namespace

// Collects the parts first and assembles them in one expression at the end. Each lookup that can
// fail is checked before use.
tb::Json ScreenDump::Capture(tb::Engine& engine) {
  tb::Json objects = tb::Json::array();
  tb::Json labels = tb::Json::array();
  for (const auto& root : engine.roots()) AddObjects(*root, objects, labels);
  const ControllerUI* ui = engine.FindObjectOfType<ControllerUI>();
  tb::Json widgets = tb::Json::array();
  // Without a ControllerUI the widget list stays empty and uiMode is null. The casts give the four
  // menus one common pointer type for the loop, and a menu that is missing or not active in the
  // hierarchy adds no buttons.
  if (ui)
    for (const tb::Component* menu :
         {static_cast<const tb::Component*>(ui->MenuMain()), static_cast<const tb::Component*>(ui->MenuPlaying()),
          static_cast<const tb::Component*>(ui->MenuPlayResultSuccess()),
          static_cast<const tb::Component*>(ui->MenuPlayResultFail())})
      if (menu && menu->object()->activeInHierarchy()) AddWidgets(*menu->object(), widgets);
  // A missing hub makes both managers null, which the checks below turn into null entries.
  Managers* hub = Managers::Instance();
  ArchiveManager* archive = hub ? hub->Archive() : nullptr;
  LevelManager* levels = hub ? hub->Level() : nullptr;
  tb::Json level = nullptr;
  if (levels)
    level = {{"virtualLevelIndex", levels->GetCurrentVirtualLevelIndex()},
             {"path", levels->GetPathOfCurrentPlayingLevel()}};
  // Where the running build level's piece flow is; null without one.
  tb::Json buildTask = nullptr;
  if (const auto* task = engine.FindObjectOfType<QZTaskMyGameBaseClickAndInstall>())
    buildTask = {{"phase", std::string(tb::EnumToName(task->Phase()))}};
  return {{"scene", engine.sceneName()},
          {"frame", engine.time().frame},
          {"time", engine.time().time},
          {"uiMode", ui ? tb::Json(tb::EnumToName(ui->GetCurrentUIMode())) : tb::Json(nullptr)},
          {"gameState", GameStateValues()},
          {"level", level},
          {"buildTask", buildTask},
          {"objects", objects},
          {"labels", labels},
          {"widgets", widgets},
          {"archives", archive ? ArchiveValues(*archive) : tb::Json(nullptr)}};
}

bool ScreenDump::Write(tb::Engine& engine, const std::string& path) {
  // Indented by one space per level and ended with a newline, so two dumps can be compared line by
  // line.
  return tb::WriteFileAtomic(path, Capture(engine).dump(1) + "\n");
}
