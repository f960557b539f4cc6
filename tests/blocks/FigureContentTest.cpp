// The content check: every figure, the merge board and every block piece
// template in content/ is whole, every figure's scene (finish action, post
// events and their props) refers to objects that exist and plays, the
// pooled bullet, shell and sheet templates are whole, and a broken template
// is reported naming its file and the field.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "blocks/QZBlockFinishActionSoldier.h"
#include "blocks/QZBlockPartGoal.h"
#include "blocks/QZBlockPartPrePostEventMoneyPrint.h"
#include "blocks/QZBlockPartPrePostEventShootBullet.h"
#include "blocks/QZMergeByDragAndDrop.h"
#include "blocks/QZPfBlockBuilderMoneyEvent.h"
#include "blocks/QZPfBlockPartMoneyPrinterPaperPiece.h"
#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfMergeSpotTrashCan.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Define.h"
#include "foundation/TagName.h"
#include "managers/ObjectPoolManager.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using QZBlockType = DescriptorElement::QZBlockType;
using PieceGoal = ArchiveStatus::PieceNeeds;

// The reach check tries base levels from 0 up to and including this one, so raising it makes the
// check demand more of the goals in content/.
constexpr int kHighestBaseLevel = DescriptorElement::MaxBlockPieceBaseLevel;
// Used twice: as the limit in Reachable and as the number of valid spots CheckBoard demands, so
// the goals are judged against the same board that is checked.
constexpr int kBoardSpots = Define::SlotCountForMergingBlockPiece;

// Gathers what is wrong with one template instead of stopping at the first fault, so a single run
// lists everything. The tests for broken templates compare these strings, so their form is part of
// what is tested.
struct Problems {
  explicit Problems(std::string f) : file(std::move(f)) {}
  std::string file;
  std::vector<std::string> list;
  // Builds "file: field: what". The field comes straight after the file because
  // BrokenFigureNamesFileAndField matches the start of the string.
  void Add(const std::string& field, const std::string& what) { list.push_back(file + ": " + field + ": " + what); }
};

// Whether the board's spots can hold every piece of the goal at once, built
// from bought pieces of level base + 1: making one piece r merges above the
// bought level takes r + 1 spots at its peak, so the pieces are built the
// highest first while the finished ones wait on the board.
bool Reachable(const PieceGoal& goal, int baseLevel) {
  // One entry for each piece wanted, holding the number of merges above the bought level. A goal
  // of two Level3 and one Level2 at base 0 becomes 2, 2, 1.
  std::vector<int> merges;
  for (const auto& [level, count] : goal) {
    // Pieces are bought at base + 1, so Level4 at base 0 is 4 - 1 = 3 merges up, and the bought
    // level itself is 0.
    const int r = static_cast<int>(level) - (baseLevel + 1);
    // Merging only raises a level, so a piece below the bought one can't be made. A count below 1
    // is refused here too, before it reaches the insert as a size.
    if (r < 0 || count < 1) return false;
    merges.insert(merges.end(), count, r);
  }
  // The reverse iterators sort from high to low. The order matters: 3 then 1 peaks at 4 spots,
  // while 1 then 3 would need 1 + 3 + 1 = 5.
  std::sort(merges.rbegin(), merges.rend());
  // At step i, i finished pieces are waiting and the next needs merges[i] + 1 spots. For 2, 2, 1
  // the peaks are 3, 4 and 4, which fit on four spots; for 3, 3 they are 4 and 5, which do not.
  for (std::size_t i = 0; i < merges.size(); ++i)
    if (static_cast<int>(i) + merges[i] + 1 > kBoardSpots) return false;
  // A goal without pieces counts as unreachable, so an empty one can't pass by skipping both
  // loops.
  return !merges.empty();
}

// Gives the indexed form used in reports, such as "_blocks[2]". Calls are chained to reach nested
// lists.
std::string At(const char* field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

// Counts the components on the object itself that are a T, derived types included: a
// RecordingFinishAction added to the bear counts as a second QZBlockFinishActionBase.
template <class T>
void ExactlyOne(const tb::SceneObject& o, const char* type, Problems& p) {
  // None and several are both faults, and the number in the message tells them apart.
  const std::size_t n = o.GetComponents<T>().size();
  if (n != 1) p.Add(type, std::to_string(n) + " on the figure's root, exactly one is needed");
}

// Every reference of the figure's scene components (its finish action, the
// post events, the targets, the dummy and its shield, the fish) names
// something: a field written as null names nothing.
bool IsSceneComponent(const std::string& type) {
  // Matching is by the start of the type's name. The second prefix is needed for
  // BlockFinishActionSinger, which lacks the QZ, and the third covers the shooting and money
  // printing events. A scene component named otherwise is not looked at until its prefix is added
  // here.
  for (const char* prefix : {"QZBlockFinishAction", "BlockFinishAction", "QZBlockPartPrePost", "QZPfFishMovement"})
    if (type.starts_with(prefix)) return true;
  return false;
}

// Walks objects and arrays to any depth and builds the path as it goes, so a null inside a list is
// reported with its index, for example "Type._targets[1]".
void FindNulls(const tb::Json& j, const std::string& at, std::vector<std::string>& out) {
  if (j.is_null()) out.push_back(at);
  if (j.is_object())
    for (const auto& [key, value] : j.items()) FindNulls(value, at + "." + key, out);
  if (j.is_array())
    for (std::size_t i = 0; i < j.size(); ++i) FindNulls(j[i], at + "[" + std::to_string(i) + "]", out);
}

// Works on the live components, not on the template's text: each one's fields are dumped to JSON
// and searched for nulls. This way no component type needs a check of its own.
void CheckSceneReferences(const tb::SceneObject& o, Problems& p) {
  for (const tb::Component* c : o.GetComponentsInChildren<tb::Component>(true)) {
    const tb::ComponentType& type = c->componentType();
    if (!IsSceneComponent(type.name)) continue;
    tb::Json fields;
    // const_self turns the component pointer into the one the type's field table expects, so the
    // dump reads the right object.
    type.fields.Dump(type.const_self(c), fields);
    std::vector<std::string> nulls;
    for (const auto& [key, value] : fields.items()) FindNulls(value, type.name + "." + key, nulls);
    for (const std::string& field : nulls) p.Add(field, "names nothing (on " + c->object()->Path() + ")");
  }
  // The builder's name matches none of the prefixes, so its list of post events gets its own loop
  // here.
  const QZPfBlockBuilderBase* b = o.GetComponent<QZPfBlockBuilderBase>();
  // CheckFigure has already reported a missing builder through ExactlyOne, so nothing is added.
  if (!b) return;
  for (std::size_t i = 0; i < b->Blocks().size(); ++i)
    for (std::size_t j = 0; j < b->Blocks()[i].PostEvent.size(); ++j)
      if (!b->Blocks()[i].PostEvent[j])
        p.Add(At("QZPfBlockBuilderBase._blocks", i) + At(".PostEvent", j), "names no post event");
}

// Lists the parts under one of the two roots. After a missing root it returns an empty list, so
// the caller goes on and reports the rest.
std::vector<QZBlockPartBase*> PartsUnder(const tb::Transform* root, const char* field, Problems& p) {
  if (!root) {
    p.Add(field, "is missing");
    return {};
  }
  std::vector<QZBlockPartBase*> parts = root->object()->GetComponentsInChildren<QZBlockPartBase>(true);
  // Names must be unique under a root because CheckFigure matches in-place parts and twins by name
  // alone. A failed insert means the name was seen before.
  std::set<std::string> names;
  for (const QZBlockPartBase* part : parts)
    if (!names.insert(part->object()->name()).second) p.Add(field, "two parts are named " + part->object()->name());
  return parts;
}

// Runs all checks on one instantiated figure. The log must hold the messages of that figure's
// set-up alone, which Load and FromText ensure by clearing it just before they instantiate.
void CheckFigure(const tb::SceneObject& o, QZBlockType type, const tb::LogCapture& setUp, Problems& p) {
  ExactlyOne<QZPfBlockBuilderBase>(o, "QZPfBlockBuilderBase", p);
  ExactlyOne<QZPfBlockBuilderMoneyEvent>(o, "QZPfBlockBuilderMoneyEvent", p);
  ExactlyOne<QZBlockPartGoal>(o, "QZBlockPartGoal", p);
  ExactlyOne<QZBlockFinishActionBase>(o, "QZBlockFinishActionBase", p);
  // Errors logged while the figure set itself up count as faults of the template; warnings do not.
  for (const tb::LogEntry& e : setUp.Entries())
    if (e.level == tb::LogLevel::Error) p.Add("QZPfBlockBuilderBase", "set-up: " + e.text);
  CheckSceneReferences(o, p);
  // Everything below reads the builder, so it ends here without one; ExactlyOne has already
  // reported that.
  const QZPfBlockBuilderBase* b = o.GetComponent<QZPfBlockBuilderBase>();
  if (!b) return;
  // Catches a template copied from another figure whose type was left unchanged.
  if (b->BlockType() != type)
    p.Add("QZPfBlockBuilderBase._blockType",
          std::to_string(static_cast<int>(b->BlockType())) + " is not the figure of this file");
  // Pairing: one twin per in-place part and the other way round.
  const std::vector<QZBlockPartBase*> anim = PartsUnder(b->RootForAnim(), "QZPfBlockBuilderBase._rootForAnim", p);
  const std::vector<QZBlockPartBase*> twins = PartsUnder(b->RootForNoAnim(), "QZPfBlockBuilderBase._rootForNoAnim", p);
  // A working set: each in-place part takes its twin's name out, so what is left at the end are
  // twins without a partner.
  std::set<std::string> twinNames;
  for (const QZBlockPartBase* t : twins) twinNames.insert(t->object()->name());
  // erase returns 0 when the name is not there. In the broken bear, HoneyPot finds no twin and is
  // reported here, and the twin named Spare stays in the set for the next loop.
  for (const QZBlockPartBase* a : anim)
    if (!twinNames.erase(a->object()->name()))
      p.Add("QZPfBlockBuilderBase._rootForNoAnim", "no twin named " + a->object()->name());
  for (const std::string& name : twinNames)
    p.Add("QZPfBlockBuilderBase._rootForAnim", "no in-place part named " + name);
  // Compares the pairs the builder made itself with the parts found here. The test for an empty
  // list is needed because 0 pairs of 0 parts would otherwise pass.
  if (b->PartPairs().size() != anim.size() || anim.empty())
    p.Add("QZPfBlockBuilderBase._rootForAnim",
          std::to_string(b->PartPairs().size()) + " pairs of " + std::to_string(anim.size()) + " in-place parts");
  // Steps: 10 to 25 of 1 to 3 in-place parts.
  const auto& steps = b->Blocks();
  if (steps.size() < 10 || steps.size() > 25)
    p.Add("QZPfBlockBuilderBase._blocks", std::to_string(steps.size()) + " steps, 10 to 25 are needed");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string step = At("QZPfBlockBuilderBase._blocks", i) + ".BlockParts";
    if (steps[i].BlockParts.empty() || steps[i].BlockParts.size() > 3)
      p.Add(step, std::to_string(steps[i].BlockParts.size()) + " parts, 1 to 3 are needed");
    for (std::size_t j = 0; j < steps[i].BlockParts.size(); ++j) {
      // The tests below run in a fixed order: null first, since the others read the part, then its
      // place under the in-place root, then its ID. Only the first fault of a slot is reported.
      const QZBlockPartBase* part = steps[i].BlockParts[j].BlockPart.Get();
      const std::string slot = At(step.c_str(), j) + ".BlockPart";
      if (!part)
        p.Add(slot, "names no part");
      else if (!b->RootForAnim() || !part->transform()->IsChildOf(*b->RootForAnim()))
        p.Add(slot, part->object()->name() + " is not an in-place part");
      else if (part->ID() == QZBlockPartBase::kNoID)
        p.Add(slot, part->object()->name() + " is not paired");
    }
  }
  // Goals: 1 or 2 valid items an entry, each entry buildable from every base level.
  const QZBlockPartGoal* goal = b->PartGoal();
  // Without a goal there are no entries to check; a root lacking the component was reported above.
  if (!goal) return;
  if (goal->Entries().empty()) p.Add("QZBlockPartGoal._blockPieceGoal", "no entry");
  for (std::size_t i = 0; i < goal->Entries().size(); ++i) {
    const auto& items = goal->Entries()[i].PieceItems;
    const std::string field = At("QZBlockPartGoal._blockPieceGoal", i) + ".PieceItems";
    if (items.empty() || items.size() > 2) p.Add(field, std::to_string(items.size()) + " items, 1 or 2 are needed");
    // Cleared by any bad item so that the reach check is skipped. Otherwise one wrong number would
    // be reported a second time as a goal that can't be built.
    bool valid = true;
    for (std::size_t j = 0; j < items.size(); ++j) {
      // PieceType is used here as an offset from the base level, not as a level. GoalOf below
      // turns it into levels for each base tried.
      const int offset = static_cast<int>(items[j].PieceType);
      if (offset < 1 || offset > 12 || items[j].PieceCount < 1) {
        p.Add(At(field.c_str(), j), "needs a PieceType of 1 to 12 and a PieceCount of 1 or more");
        valid = false;
      }
    }
    // The bound is inclusive, and an entry has to be buildable from every one of these levels, not
    // just the first.
    for (int base = 0; valid && base <= kHighestBaseLevel; ++base)
      if (!Reachable(QZBlockPartGoal::GoalOf(goal->Entries()[i], base), base)) {
        p.Add(field,
              "cannot be built on " + std::to_string(kBoardSpots) + " spots from base level " + std::to_string(base));
        // The lowest failing base level is enough, so an entry adds at most one report of this
        // kind.
        break;
      }
  }
}

// Checks each spot in list order and then the totals. BrokenBoardNamesFileAndField compares the
// whole list, so changing the order of the checks changes what it expects.
void CheckBoard(const tb::SceneObject& o, Problems& p) {
  const QZPfMergeBoard* board = o.GetComponent<QZPfMergeBoard>();
  if (!board) return p.Add("QZPfMergeBoard", "missing");
  if (!o.GetComponent<QZMergeByDragAndDrop>()) p.Add("QZMergeByDragAndDrop", "missing beside the board");
  const int layer = tb::Layers::NameToLayer(TagName::LayerTouchByDrag);
  // Position IDs seen so far, used to find repeats.
  std::set<int> ids;
  int cans = 0;
  for (std::size_t i = 0; i < board->AllSpotInfo().size(); ++i) {
    const std::string field = At("QZPfMergeBoard._allSpotInfo", i);
    // An empty reference is reported and skipped, because every later check reads the spot.
    const QZPfMergeSpotBase* spot = board->AllSpotInfo()[i].Get();
    if (!spot) {
      p.Add(field, "names no spot");
      continue;
    }
    // The insert only runs for an ID of 0 or more, so negative IDs are reported each time but
    // never stored.
    if (spot->PositionID() < 0 || !ids.insert(spot->PositionID()).second)
      p.Add(field, "position ID " + std::to_string(spot->PositionID()) + " is negative or repeats");
    if (spot->object()->layer() != layer || !spot->GetComponent<tb::Collider>())
      p.Add(field, "needs a collider on the layer " + std::string(TagName::LayerTouchByDrag));
    // The trash can keeps the ID, collider and layer rules of other spots and adds two of its own:
    // it must not be a valid spot and it must have a lid.
    if (spot->IsTrashCan()) {
      ++cans;
      if (spot->IsValidSpot()) p.Add(field, "the trash can is among the valid spots (_validAtRV is false)");
      // The cast is unchecked and relies on IsTrashCan being true only for this type.
      if (!static_cast<const QZPfMergeSpotTrashCan*>(spot)->TrashCanLid()) p.Add(field, "the trash can has no lid");
    }
  }
  // Takes the board's own list of valid spots rather than counting in the loop, so the board's
  // set-up is checked as well as its template.
  const int valid = static_cast<int>(board->ValidSpots().size());
  if (valid != kBoardSpots)
    p.Add("QZPfMergeBoard._allSpotInfo",
          std::to_string(valid) + " valid spots, " + std::to_string(kBoardSpots) + " are needed");
  // None is as wrong as two.
  if (cans != 1) p.Add("QZPfMergeBoard._allSpotInfo", std::to_string(cans) + " trash cans, one is needed");
}

// The level passed in comes from the file's place in the series, so this also finds a piece saved
// under the wrong level.
void CheckPiece(const tb::SceneObject& o, int level, Problems& p) {
  const QZPfBlockPiece* piece = o.GetComponent<QZPfBlockPiece>();
  if (!piece) return p.Add("QZPfBlockPiece", "missing");
  if (static_cast<int>(piece->BlockPieceType()) != level)
    p.Add("QZPfBlockPiece._blockPieceType", "is not " + std::to_string(level));
  if (!piece->TextCount()) p.Add("QZPfBlockPiece._textCount", "missing");
}

// Two ways to get an instance for the checks: Load for the template in content/, FromText for an
// edited copy of one.
class FigureContentTest : public BlocksTest {
 protected:
  // The template instantiated, with its set-up's log.
  tb::SceneObject* Load(const std::string& file, tb::LogCapture& log) {
    // A plain pointer: the resources keep the loaded template, and the test works on the instance
    // made from it.
    const tb::SceneObject* source = engine->resources().Load(file);
    EXPECT_NE(source, nullptr) << file;
    if (!source) return nullptr;
    // Cleared after loading and right before instantiating, so the log passed to CheckFigure
    // starts with this object's set-up.
    log.Clear();
    return engine->Instantiate(*source);
  }
  // Does for edited JSON what Load does for a file. The name passed in is the one that errors and
  // reports show, although the text no longer equals that file.
  tb::SceneObject* FromText(const tb::Json& json, const std::string& file, tb::LogCapture& log) {
    std::string error;
    broken.push_back(engine->resources().Parse(json.dump(), file, error));
    EXPECT_TRUE(broken.back()) << error;
    log.Clear();
    return engine->Instantiate(*broken.back());
  }
  // Parses the file anew on each call, so what one case breaks never carries over into the next.
  static tb::Json Read(const std::string& file) {
    std::ifstream in(TestContent() / (file + ".json"));
    return tb::Json::parse(in);
  }
  // Owns the parsed trees for the length of the test, since no one else holds them.
  std::vector<std::unique_ptr<tb::SceneObject>> broken;
};

// Three tests loop over this list, so a new figure is covered only once it is added here.
const QZBlockType kFigures[] = {QZBlockType::Shark,       QZBlockType::Singer,  QZBlockType::CatAndDog,
                                QZBlockType::Bee,         QZBlockType::Boat,    QZBlockType::Bear,
                                QZBlockType::Dog,         QZBlockType::Soldier, QZBlockType::Kangaroo,
                                QZBlockType::CatAndMouse, QZBlockType::Racing,  QZBlockType::MoneyPrinter,
                                QZBlockType::GunShooting};

// Asks the pool for the kind and the loader for its path, so the checks follow the same mapping as
// the code and no figure's path is written out here.
std::string FileOf(QZBlockType type) { return ResourceLoader::_PathOf(ObjectPoolManager::BlockBuilderKindOf(type)); }

// Uses EXPECT rather than ASSERT, so one broken template does not hide the faults of those after
// it.
TEST_F(FigureContentTest, EveryTemplateIsWhole) {
  for (QZBlockType type : kFigures) {
    Problems p{FileOf(type)};
    tb::LogCapture log;
    if (tb::SceneObject* o = Load(p.file, log)) CheckFigure(*o, type, log, p);
    EXPECT_TRUE(p.list.empty()) << ::testing::PrintToString(p.list);
  }
  Problems board{"Prefabs/Element/QZPfMergeBoard"};
  tb::LogCapture log;
  if (tb::SceneObject* o = Load(board.file, log)) CheckBoard(*o, board);
  EXPECT_TRUE(board.list.empty()) << ::testing::PrintToString(board.list);
  for (int level = 1; level <= 12; ++level) {
    // The piece kinds are numbered 1100 + level, so levels 1 to 12 map to 1101 to 1112.
    // Renumbering the enum would break this cast without a compile error.
    Problems p{ResourceLoader::_PathOf(static_cast<ResourceLoader::PrefabKind>(1100 + level))};
    if (tb::SceneObject* o = Load(p.file, log)) CheckPiece(*o, level, p);
    EXPECT_TRUE(p.list.empty()) << ::testing::PrintToString(p.list);
  }
}

TEST_F(FigureContentTest, EveryFigureComesFromThePoolAndBuildsToTheEnd) {
  for (QZBlockType type : kFigures) {
    SCOPED_TRACE(FileOf(type));
    QZPfBlockBuilderBase* figure = Pool().CreateBlockBuilder(type, nullptr);
    ASSERT_NE(figure, nullptr);
    int steps = 0;
    // The limit of 30 lies above the 25 steps CheckFigure allows. It ends the loop for a figure
    // that never completes, and the count below then fails instead of the test hanging.
    while (!figure->IsBlockComplete() && steps < 30) {
      // Has to be asked before ShowNextBlockPart, which moves the figure on to its next step.
      const auto twins = figure->FindNextBlockPartInNoAnim();
      ASSERT_TRUE(twins);
      // Each in-place part of the step has one twin, so both lists are equally long.
      EXPECT_EQ(twins->size(), figure->Blocks()[steps].BlockParts.size());
      figure->ShowNextBlockPart(false, true, false);
      ++steps;
    }
    // Despite its name, the total is compared with the number of steps: a step of three parts
    // counts once.
    EXPECT_EQ(steps, figure->GetTotalBlockPartCount());
    tb::Destroy(figure->object());
  }
}

// Each figure as the build task has it: restored step by step in the
// reveal's form, then its finish action, which calls back exactly once;
// the scenes that keep going (targets shot, the dummy hit, paper printed,
// laps driven) are seen at work.
TEST_F(FigureContentTest, EveryFiguresSceneCallsBackOnceAndPlays) {
  for (QZBlockType type : kFigures) {
    SCOPED_TRACE(FileOf(type));
    // Clips are counted over the whole record, so sounds of the figure before would add to this
    // one's numbers.
    Audio().Clear();
    // Created before the figure, so the error count at the end covers its creation and building as
    // well as its scene.
    tb::LogCapture log;
    QZPfBlockBuilderBase* figure = Pool().CreateBlockBuilder(type, nullptr);
    ASSERT_NE(figure, nullptr);
    while (!figure->IsBlockComplete()) figure->ShowNextBlockPart(false, true, false);
    int calls = 0;
    figure->ExecuteBlockFinishAction(false, [&calls](QZPfBlockBuilderBase*) { ++calls; });
    // 480 frames are 8 seconds. That covers the builder's wait before the action and leaves the
    // scenes that go on time to repeat, and a second callback would show up in the count.
    Step(8 * 60, kFrame60);
    EXPECT_EQ(calls, 1);
    auto played = [this](const char* clip) { return Audio().Count(tb::AudioEvent::Kind::Play, clip); };
    switch (type) {
      case QZBlockType::Soldier: {
        EXPECT_GE(played("BulletHit"), 3);
        // A target lying down adds 3 to its current count, so one that was knocked over keeps the
        // sum above zero even if its counter reads 0.
        int hits = 0;
        for (const auto* t : figure->object()->GetComponentsInChildren<QZBlockFinishActionSoldierTarget>(true))
          hits += t->CurrentHitCount() + (t->IsLyingDown() ? 3 : 0);
        EXPECT_GT(hits, 0);
        break;
      }
      case QZBlockType::GunShooting: {
        EXPECT_GE(played("BulletHit"), 2);
        const auto* gun = figure->object()->GetComponentInChildren<QZBlockPartPrePostEventShootBullet>(true);
        // A fatal check, because the next line reads through the pointer.
        ASSERT_NE(gun, nullptr);
        EXPECT_GT(gun->Enemy()->Shield()->ReleasedCount(), 0);
        break;
      }
      case QZBlockType::MoneyPrinter: {
        const auto* printer = figure->object()->GetComponentInChildren<QZBlockPartPrePostEventMoneyPrint>(true);
        ASSERT_NE(printer, nullptr);
        // Adds both lists, so five sheets are enough however they are split between whole and
        // sliced.
        EXPECT_GE(printer->PaperPieces().size() + printer->PaperSliced().size(), 5u);
        break;
      }
      case QZBlockType::Racing:
        EXPECT_GE(played("ShootCar"), 2);
        break;
      // The other figures are held only to the single callback and a log without errors.
      default:
        break;
    }
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0);
    // The scene may still be running after its callback, so it is cleaned up before the object is
    // destroyed.
    figure->Cleanup();
    tb::Destroy(figure->object());
    Step(1);
  }
}

TEST_F(FigureContentTest, PooledBulletShellAndSheetTemplatesAreWhole) {
  tb::LogCapture log;
  const tb::SceneObject* bullet =
      engine->resources().Load(ResourceLoader::_PathOf(ResourceLoader::PrefabKind::QZPfBullet1));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->tag(), TagName::TagBullet);
  EXPECT_NE(bullet->GetComponent<QZPfBulletBase>(), nullptr);
  const tb::Collider* collider = bullet->GetComponent<tb::Collider>();
  ASSERT_NE(collider, nullptr);
  // The bullet has to be both a trigger and, below, kinematic.
  EXPECT_TRUE(collider->isTrigger);
  ASSERT_NE(bullet->GetComponent<tb::Rigidbody>(), nullptr);
  EXPECT_TRUE(bullet->GetComponent<tb::Rigidbody>()->isKinematic);
  // The shell and the sheet are taken from the pool, unlike the bullet, so their creation by the
  // pool is tested along with the template.
  QZPfBulletShell* shell = Pool().PopupBulletShell(nullptr);
  ASSERT_NE(shell, nullptr);
  EXPECT_NE(shell->Body(), nullptr);
  QZPfBlockPartMoneyPrinterPaperPiece* sheet = Pool().PopupBlockPartMoneyPrinterPaperPiece(nullptr);
  ASSERT_NE(sheet, nullptr);
  EXPECT_NE(sheet->Body(), nullptr);
  // Runs the switch to the printed side once, since a reference missing there might not show until
  // it is used.
  sheet->ShowMoneyPrint(true);
  EXPECT_TRUE(sheet->IsPrinted());
  // Stricter than the figure checks: a warning fails this test too.
  EXPECT_EQ(log.Count(tb::LogLevel::Error) + log.Count(tb::LogLevel::Warning), 0);
}

// One broken copy of the bear per fault: the report names the file and the field.
TEST_F(FigureContentTest, BrokenFigureNamesFileAndField) {
  const std::string file = FileOf(QZBlockType::Bear);
  // The field is the start of the report expected after the file's name, and breakIt edits the
  // parsed template in place. The lambdas capture nothing, which lets them be plain function
  // pointers.
  struct Case {
    const char* field;
    void (*breakIt)(tb::Json&);
  };
  // The edits address the bear's components by index: 0 is the builder, 1 the money event, 2 the
  // goal and 3 the finish action. Reordering them in the template breaks these cases.
  const Case cases[] = {
      {"QZPfBlockBuilderBase._rootForNoAnim: no twin named HoneyPot",
       [](tb::Json& j) {
         // One twin is removed and a renamed copy of another added, so the number of twins stays
         // the same and only the match by name can find the fault.
         auto& twins = j["children"][0]["children"][4]["children"];
         twins.erase(twins.size() - 1);
         twins.push_back(twins[0]);
         twins.back()["name"] = "Spare";
       }},
      {"QZPfBlockBuilderBase._blocks[2].BlockParts[0].BlockPart: Body is not an in-place part",
       [](tb::Json& j) {
         // The reference is still valid and names a real part, but one under the root of the
         // twins.
         j["components"][0]["_blocks"][2]["BlockParts"][0]["BlockPart"]["ref"] =
             "QZPfBlockBuilderBear/Pivot/NoAnim/Body";
       }},
      {"QZBlockPartGoal._blockPieceGoal[0].PieceItems: cannot be built on 4 spots from base level 0",
       [](tb::Json& j) {
         // Offset 4 twice is three merges each at base 0. The first piece peaks at 4 spots, the
         // second at 1 + 3 + 1 = 5.
         j["components"][2]["_blockPieceGoal"][0]["PieceItems"] =
             tb::Json::array({{{"PieceType", 4}, {"PieceCount", 2}}});
       }},
      {"QZBlockFinishActionBase: 2 on the figure's root",
       [](tb::Json& j) {
         j["components"].push_back({{"type", "RecordingFinishAction"}});
       }},
      {"QZPfBlockBuilderMoneyEvent: 0 on the figure's root", [](tb::Json& j) { j["components"].erase(1); }},
      {"QZBlockFinishActionBear._honeyLiquid: names nothing",
       [](tb::Json& j) { j["components"][3]["_honeyLiquid"] = nullptr; }},
      {"QZPfBlockBuilderBase._blocks[0].PostEvent[0]: names no post event",
       [](tb::Json& j) { j["components"][0]["_blocks"][0]["PostEvent"] = tb::Json::array({nullptr}); }},
  };
  for (const Case& c : cases) {
    tb::Json json = Read(file);
    c.breakIt(json);
    Problems p{file};
    tb::LogCapture log;
    if (tb::SceneObject* o = FromText(json, file, log)) CheckFigure(*o, QZBlockType::Bear, log, p);
    // Only the start has to match, and other reports may stand beside it, because one fault often
    // causes more.
    const std::string expected = file + ": " + c.field;
    EXPECT_TRUE(
        std::any_of(p.list.begin(), p.list.end(), [&](const std::string& s) { return s.starts_with(expected); }))
        << expected << "\n"
        << ::testing::PrintToString(p.list);
  }
}

// A goal the board can never give, or a figure of no part, would stall the
// level: such a template does not load, and the error names file and place.
TEST_F(FigureContentTest, FiguresThatCouldNeverBeBuiltDoNotLoad) {
  const std::string file = FileOf(QZBlockType::Bear);
  // The loader gives the place as a path through the JSON: the goal is component 2, and the cases
  // change item 0 of entry 1.
  const std::string item = file + ":/components/2/_blockPieceGoal/1/PieceItems/0/";
  // An empty error means the template must still load with this value.
  struct Case {
    const char* key;
    tb::Json value;
    std::string error;
  };
  // Each range is tried on both sides of its ends: offsets 12 and 13, 0 as too low, counts 4 and
  // 5, and 0. The largest int is there as an extreme count.
  const Case cases[] = {
      {"PieceType", 13, item + "PieceType: a piece level offset of 13, where 1 to 12 can be built"},
      {"PieceType", 0, item + "PieceType: a piece level offset of 0, where 1 to 12 can be built"},
      {"PieceType", 12, ""},
      {"PieceCount", -5, item + "PieceCount: a count of -5 pieces, where the board holds 1 to 4"},
      {"PieceCount", 0, item + "PieceCount: a count of 0 pieces, where the board holds 1 to 4"},
      {"PieceCount", 2147483647, item + "PieceCount: a count of 2147483647 pieces, where the board holds 1 to 4"},
      {"PieceCount", 5, item + "PieceCount: a count of 5 pieces, where the board holds 1 to 4"},
      {"PieceCount", 4, ""},
      {"_blocks", tb::Json::array(), file + ":/components/0/_blocks: no step: a figure of no part"},
      {"BlockParts", tb::Json::array(),
       file + ":/components/0/_blocks/3/BlockParts: a step of no part: the figure could never be built"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
    tb::Json json = Read(file);
    const std::string key = c.key;
    // The key decides where the value goes: the whole list of steps, the parts of step 3, or a
    // field of the goal's item.
    if (key == "_blocks")
      json["components"][0]["_blocks"] = c.value;
    else if (key == "BlockParts")
      json["components"][0]["_blocks"][3]["BlockParts"] = c.value;
    else
      json["components"][2]["_blockPieceGoal"][1]["PieceItems"][0][key] = c.value;
    std::string error;
    // Nothing is instantiated, so the refusal has to come from parsing.
    const auto tree = engine->resources().Parse(json.dump(), file, error);
    // No tree exactly when an error is expected, so neither a silent refusal nor an error beside a
    // loaded tree passes.
    EXPECT_EQ(tree == nullptr, !c.error.empty());
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(FigureContentTest, BrokenBoardNamesFileAndField) {
  const std::string file = "Prefabs/Element/QZPfMergeBoard";
  tb::Json json = Read(file);
  json["children"][1]["components"][1]["_positionID"] = 0;     // the second spot repeats the first
  json["children"][6]["components"][1]["_validAtRV"] = false;  // the trash can in play
  Problems p{file};
  tb::LogCapture log;
  if (tb::SceneObject* o = FromText(json, file, log)) CheckBoard(*o, p);
  // Compares the full list, so the two edits must cause these three reports, in this order, and no
  // others. The can is still the only one, hence no report on their number.
  EXPECT_EQ(p.list,
            (std::vector<std::string>{
                file + ": QZPfMergeBoard._allSpotInfo[1]: position ID 0 is negative or repeats",
                file + ": QZPfMergeBoard._allSpotInfo[6]: the trash can is among the valid spots (_validAtRV is false)",
                file + ": QZPfMergeBoard._allSpotInfo: 3 valid spots, 4 are needed"}));
}

// Needs no engine, since Reachable works on its arguments alone.
TEST(GoalReach, FourSpotsTable) {
  using T = DescriptorElement::QZBlockPieceType;
  auto goal = [](std::initializer_list<std::pair<T, int>> items) {
    PieceGoal g;
    for (auto [t, c] : items) g.Set(t, c);
    return g;
  };
  EXPECT_TRUE(Reachable(goal({{T::Level4, 1}}), 0));   // three merges at the peak hold four
  EXPECT_FALSE(Reachable(goal({{T::Level5, 1}}), 0));  // four merges would need five
  // Merges 3 and 1: the peaks are 4, then 1 + 1 + 1 = 3.
  EXPECT_TRUE(Reachable(goal({{T::Level4, 1}, {T::Level2, 1}}), 0));
  EXPECT_TRUE(Reachable(goal({{T::Level3, 2}, {T::Level2, 1}}), 0));
  EXPECT_FALSE(Reachable(goal({{T::Level4, 2}}), 0));
  // Bought pieces need no merge, so each just takes a spot: four fill the board, and the fifth
  // below does not fit.
  EXPECT_TRUE(Reachable(goal({{T::Level1, 4}}), 0));
  EXPECT_FALSE(Reachable(goal({{T::Level1, 5}}), 0));
  EXPECT_FALSE(Reachable(goal({{T::Level1, 1}}), 1));  // below the bought level
  // Only the distance counts: 12 - 9 = 3 merges, the same as Level4 at base 0.
  EXPECT_TRUE(Reachable(goal({{T::Level12, 1}}), 8));
}

}  // namespace
}  // namespace blockstest
