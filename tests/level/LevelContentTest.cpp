// The content check of the level templates: one level per figure in the
// figure order, each whole (map root, initial camera, stages with tasks and
// their gesture handler, each a build task on its play field, one play field
// naming the right figure, its board, goal display, drop point and success
// positions, the drag layer), and a broken level reported naming its file
// and the field.
#include <fstream>

#include "engine/base/Log.h"
#include "engine/physics/Layers.h"
#include "foundation/TagName.h"
#include "level/QZInputHandlerBase.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZStageBase.h"
#include "level/QZTaskBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "managers/ObjectPoolManager.h"
#include "managers/VirtualLevels.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using QZBlockType = DescriptorElement::QZBlockType;

// Gathers findings instead of stopping at the first one, so a single run shows what is wrong in a
// level. An entry reads "file: field: what", and ABrokenLevelNamesFileAndField matches on the
// start of that text, so a change to the format or to a field name must be made there too.
struct Problems {
  explicit Problems(std::string f) : file(std::move(f)) {}
  std::string file;
  std::vector<std::string> list;
  void Add(const std::string& field, const std::string& what) { list.push_back(file + ": " + field + ": " + what); }
};

// Indices count from zero: At("QZLevelMapBase._stages", 0) gives "QZLevelMapBase._stages[0]".
std::string At(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }

// The checks do not depend on each other and none returns early, so a missing builder does not
// hide a missing board or goal display.
void CheckPlayField(const QZPfEnvironmentBase& field, QZBlockType figure, Problems& p) {
  const QZPfBlockBuilderBase* builder = field.BlockBuilder();
  if (!builder) {
    p.Add("QZPfEnvironmentBase._blockBuilder", "is not set");
  } else if (builder->BlockType() != figure) {
    // Names the figure found first and the expected one second, as in "Dog is not the level's
    // figure Bear".
    p.Add("QZPfEnvironmentBase._blockBuilder", std::string(DescriptorElement::BlockNameOf(builder->BlockType())) +
                                                   " is not the level's figure " +
                                                   std::string(DescriptorElement::BlockNameOf(figure)));
  }
  // PfStart is the answer taken here to mean that no template belongs to the figure. The question
  // is put for the expected figure, so it is asked even when the builder is null or builds another
  // one.
  if (ObjectPoolManager::BlockBuilderKindOf(figure) == ResourceLoader::PrefabKind::PfStart)
    p.Add("QZPfEnvironmentBase._blockBuilder", "the figure has no template");
  if (!field.BlockPartGoal()) p.Add("QZPfEnvironmentBase._blockBuilderSubSetGoal", "is not set");
  if (!field.MergeBoard()) p.Add("QZPfEnvironmentBase._mergeBoard", "is not set");
  if (!field.SubSetDropPosition()) p.Add("QZPfEnvironmentBase._subSetDropPosition", "is not set");
  // An empty list and an empty entry are separate findings; for an empty list the loop below does
  // nothing.
  if (field.SuccessEffectPositions().empty()) p.Add("QZPfEnvironmentBase._posEffectSuccess", "is empty");
  for (std::size_t i = 0; i < field.SuccessEffectPositions().size(); ++i)
    if (!field.SuccessEffectPositions()[i]) p.Add(At("QZPfEnvironmentBase._posEffectSuccess", i), "names nothing");
}

// Adds to p and returns nothing. It leaves early in two places, when the root does not hold
// exactly one level map and when the tree does not hold exactly one play field, because the checks
// after them need that one object. Other findings let the walk go on.
void CheckLevel(const tb::SceneObject& o, QZBlockType figure, const tb::LogCapture& setUp, Problems& p) {
  // Errors logged while the level was being instantiated count as findings; entries of other log
  // levels do not.
  for (const tb::LogEntry& e : setUp.Entries())
    if (e.level == tb::LogLevel::Error) p.Add("set-up", e.text);
  // A negative number means that no layer has this name.
  if (tb::Layers::NameToLayer(TagName::LayerTouchByDrag) < 0)
    p.Add("layer", std::string(TagName::LayerTouchByDrag) + " does not exist");
  // Looks only at the root object, unlike the play field search below, which covers the whole
  // tree.
  const auto maps = o.GetComponents<QZLevelMapBase>();
  if (maps.size() != 1) return p.Add("QZLevelMapBase", std::to_string(maps.size()) + " on the root, one is needed");
  const QZLevelMapBase& level = *maps[0];
  if (!level.MapRoot()) p.Add("QZLevelMapBase._mapRoot", "is not set");
  if (!level.CameraInitialLevel()) p.Add("QZLevelMapBase._cameraInitialLevel", "is not set");
  if (level.Stages().empty()) p.Add("QZLevelMapBase._stages", "is empty");
  for (std::size_t s = 0; s < level.Stages().size(); ++s) {
    const std::string field = At("QZLevelMapBase._stages", s);
    // An empty stage entry is reported and skipped, since its task list could not be read; the
    // stages after it are still checked.
    const QZStageBase* stage = level.Stages()[s].Get();
    if (!stage) {
      p.Add(field, "names no stage");
      continue;
    }
    if (stage->TaskList().empty()) p.Add(field + "._taskList", "is empty");
    for (std::size_t t = 0; t < stage->TaskList().size(); ++t) {
      const QZTaskBase* task = stage->TaskList()[t].Get();
      // Handler and installer are asked for separately, so a task that lacks both gets two
      // findings.
      if (!task->BaseInputHandler()) p.Add(At(field + "._taskList", t), "the task has no gesture handler beside it");
      if (!task->GetComponent<QZInstallByDragAndDrop>())
        p.Add(At(field + "._taskList", t), "the task has no QZInstallByDragAndDrop beside it");
      // The cast gives null for another kind of task. The chain then reports just the first thing
      // that is lacking, because the map and the three components can only be asked of a build
      // task.
      const auto* build = dynamic_cast<const QZTaskMyGameBaseClickAndInstall*>(task);
      if (!build) {
        p.Add(At(field + "._taskList", t), "is not a build task");
      } else if (!build->Map()) {
        p.Add(At(field + "._taskList", t) + "._map", "is not set");
      } else if (!build->TapHandler() || !build->SwipeHandler() || !build->Installer()) {
        p.Add(At(field + "._taskList", t), "the build task lacks its tap, swipe or install component");
      }
    }
  }
  const auto fields = o.GetComponentsInChildren<QZPfEnvironmentBase>(true);
  if (fields.size() != 1)
    return p.Add("QZPfEnvironmentBase", std::to_string(fields.size()) + " in the level, one is needed");
  CheckPlayField(*fields[0], figure, p);
}

class LevelContentTest : public LevelTest {
 protected:
  // Parses and instantiates a level, keeping the parsed tree in the fixture so that it outlives
  // the call. A parse error fails the test and returns null, which makes the callers skip
  // CheckLevel. The log is cleared between the two steps, so it holds only what instantiating
  // wrote.
  tb::SceneObject* Instantiate(const tb::Json& json, const std::string& file, tb::LogCapture& log) {
    std::string error;
    trees.push_back(engine->resources().Parse(json.dump(), file, error));
    EXPECT_TRUE(trees.back()) << error;
    if (!trees.back()) return nullptr;
    log.Clear();
    return engine->Instantiate(*trees.back());
  }
  static tb::Json Read(const std::string& file) {
    std::ifstream in(GameContent() / (file + ".json"));
    return tb::Json::parse(in);
  }
  static std::string FileOf(int n) { return VirtualLevels::PathOf("Levels", n); }
  std::vector<std::unique_ptr<tb::SceneObject>> trees;
};

// Figure and level are paired by position, so inserting a figure shifts the level numbers after
// it. The count is compared first, which also catches a surplus level that the loop would never
// open.
TEST_F(LevelContentTest, OneWholeLevelPerFigureInTheFigureOrder) {
  const auto figures = DescriptorElement::GetAllBlockTypes();
  EXPECT_EQ(VirtualLevels::_CalculateMaxLevelInFolder("Levels"), static_cast<int>(figures.size()));
  for (std::size_t i = 0; i < figures.size(); ++i) {
    // Level numbers start at 1: figure 0 belongs to level 1.
    Problems p{FileOf(static_cast<int>(i) + 1)};
    tb::LogCapture log;
    if (tb::SceneObject* o = Instantiate(Read(p.file), p.file, log)) CheckLevel(*o, figures[i], log, p);
    EXPECT_TRUE(p.list.empty()) << ::testing::PrintToString(p.list);
    // Runs one frame with the level in the scene, so the engine's invariants are checked with it
    // too.
    Step(1);
  }
}

// Each case breaks one thing in level 1 and expects a finding that begins with its text. The index
// paths in the cases follow the order of children and components in that level, so reordering them
// there breaks the cases.
TEST_F(LevelContentTest, ABrokenLevelNamesFileAndField) {
  const std::string file = FileOf(1);
  struct Case {
    const char* field;
    void (*breakIt)(tb::Json&);
  };
  // Level1: Map, CameraInitialLevel, Stage1 / Task / CameraPlay, PlayField.
  const Case cases[] = {
      {"QZPfEnvironmentBase._subSetDropPosition: is not set",
       [](tb::Json& j) {
         // Follows Stage1, Task, PlayField to the play field's first component and drops the key
         // itself, so the reference is never set.
         j["children"][2]["children"][0]["children"][1]["components"][0].erase("_subSetDropPosition");
       }},
      {"QZPfEnvironmentBase._blockBuilder: Dog is not the level's figure Bear",
       [](tb::Json& j) {
         j["children"][2]["children"][0]["children"][1]["children"][0]["instance"] =
             "Prefabs/Block/QZPfBlockBuilderDog";
       }},
      {"QZLevelMapBase._stages[0]._taskList[0]: the task has no gesture handler",
       [](tb::Json& j) {
         // Erasing index 1 twice removes the components first at 1 and 2, because the list closes
         // up after the first call. The task at index 0 stays.
         auto& task = j["children"][2]["children"][0]["components"];
         task.erase(1);
         task.erase(1);
       }},
      {"QZLevelMapBase._stages[0]._taskList[0]._map: is not set",
       [](tb::Json& j) { j["children"][2]["children"][0]["components"][0].erase("_map"); }},
      {"QZLevelMapBase._cameraInitialLevel: is not set",
       [](tb::Json& j) { j["components"][0].erase("_cameraInitialLevel"); }},
  };
  for (const Case& c : cases) {
    // Read anew for each case, since breakIt edits the JSON in place and the damage would
    // otherwise add up.
    tb::Json json = Read(file);
    c.breakIt(json);
    Problems p{file};
    tb::LogCapture log;
    if (tb::SceneObject* o = Instantiate(json, file, log)) CheckLevel(*o, QZBlockType::Bear, log, p);
    const std::string expected = file + ": " + c.field;
    // One matching entry is enough, as a single break can cause several findings. Comparing only
    // the start lets a case leave out the end of a message, such as "beside it".
    EXPECT_TRUE(
        std::any_of(p.list.begin(), p.list.end(), [&](const std::string& s) { return s.starts_with(expected); }))
        << expected << "\n"
        << ::testing::PrintToString(p.list);
  }
  // A figure template that does not exist fails the load, naming the file and the place.
  tb::Json json = Read(file);
  json["children"][2]["children"][0]["children"][1]["children"][0]["instance"] = "Prefabs/Block/QZPfBlockBuilderNone";
  std::string error;
  // Calls Parse directly, because the fixture's Instantiate would count the expected parse error
  // as a test failure.
  EXPECT_FALSE(engine->resources().Parse(json.dump(), file, error));
  EXPECT_NE(error.find(file), std::string::npos) << error;
  EXPECT_NE(error.find("QZPfBlockBuilderNone"), std::string::npos) << error;
}

}  // namespace
}  // namespace leveltest
