// The play field: the copies of the next part (placement, layer, scale, ID,
// fall), the confetti, its pass-throughs; and installing a copy by drag:
// distances, the last copy, the interface, the drag scale and the releases
// that have no place or happen while the app pauses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "foundation/TagName.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZPfEnvironmentBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using PartList = QZPfEnvironmentBase::PartList;

// The numbers under which the tests count started effects: one per copy made, and one per success
// position.
constexpr int kPartCreated = 10227;
constexpr int kConfetti = 10224;

// A play field with the singer (its tenth step has three parts) over a floor.
tb::Json FieldJson(bool withDropPoint, const std::string& figure = "QZPfBlockBuilderSinger") {
  // Paths start at the root's name, so ref("Goal") gives "Field/Goal". Renaming the root or a
  // child below means changing these too.
  auto ref = [](const std::string& path) { return tb::Json{{"ref", "Field/" + path}}; };
  tb::Json field = {{"type", "QZPfEnvironmentBase"},
                    {"_blockBuilder", ref("Figure")},
                    {"_blockBuilderSubSetGoal", ref("Goal")},
                    {"_mergeBoard", ref("Board")},
                    {"_posEffectSuccess", {ref("P0"), ref("P1")}}};
  // Leaves out only the reference; the Drop object stays in the tree either way.
  if (withDropPoint) field["_subSetDropPosition"] = ref("Drop");
  // Child positions are relative to the field at x -4, so the drop point (7, 3, 0) lies at (3, 3,
  // 0) in the world and P1 (2, 2, 2) at (-2, 2, 2). The tests compare with these world positions.
  return {
      {"name", "Field"},
      {"transform", {{"position", {-4, 0, 0}}}},
      {"components", {field}},
      {"children",
       {{{"instance", "Prefabs/Block/" + figure}, {"name", "Figure"}},
        {{"instance", "Prefabs/Element/QZPfMergeBoard"}, {"name", "Board"}, {"transform", {{"position", {0, 0, -6}}}}},
        {{"name", "Goal"}, {"components", {{{"type", "QZPfSubsetGoal"}}}}},
        {{"name", "Drop"},
         {"transform", {{"position", {7, 3, 0}}}},
         {"components", {{{"type", "QZPfSubSetDropPosition"}}}}},
        {{"name", "P0"}, {"transform", {{"position", {1, 1, 1}}}}},
        {{"name", "P1"}, {"transform", {{"position", {2, 2, 2}}}}},
        {{"name", "Floor"},
         {"transform", {{"position", {0, -0.5, 0}}, {"scale", {40, 1, 40}}}},
         {"components", {{{"type", "BoxCollider"}}}}}}}};
}

// Holds a tilted camera and the field last made. The field is not made here, so that a test can
// choose the figure and whether there is a drop point.
class PlayFieldTest : public LevelTest {
 protected:
  PlayFieldTest() {
    camera = MakeCamera(tb::Vec3(0, 4, -12));
    camera->transform()->LookAt(tb::Vec3(0, 1.5f, 0));
  }
  QZPfEnvironmentBase* MakeField(bool withDropPoint = true, const std::string& figure = "QZPfBlockBuilderSinger") {
    field = Spawn(FieldJson(withDropPoint, figure))->GetComponent<QZPfEnvironmentBase>();
    Step(1);  // the figure shows its base
    return field;
  }
  tb::Camera* camera = nullptr;
  QZPfEnvironmentBase* field = nullptr;
};

// A copy is the loose part that the player drags, its twin the matching part in the figure. Both
// lists have the same order, so index i means the same part in both.
TEST_F(PlayFieldTest, ThreeCopiesGoOffAlongARowAndAppearAtTheDropPoint) {
  MakeField();
  // Shows the first nine steps, which makes the tenth, with its three parts, the next one.
  field->ShowBlockParts(false, 9, false);
  PartList twins;
  const auto copies = field->CreateNextBlockParts(twins);
  ASSERT_TRUE(copies);
  ASSERT_EQ(copies->size(), 3u);
  ASSERT_EQ(twins.size(), 3u);
  const tb::Vec3 drop(3, 3, 0);  // the drop marker under the field at x -4
  ASSERT_EQ(FakeEffect::Count(kPartCreated), 3);
  // Three places two units apart, centred on the drop point.
  const float row[] = {-2, 0, 2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QZBlockPartBase& copy = *(*copies)[i];
    const QZBlockPartBase& twin = *twins[i];
    const tb::Vec3 c = twin.CenterOffsetFromPivot();
    // The start effects are spread along the row and shifted by the twin's centre offset, while
    // the copies themselves all stand exactly on the drop point.
    EXPECT_NEAR(FakeEffect::Starts()[i].position.x, drop.x - c.x + row[i], 1e-4f);
    EXPECT_NEAR(FakeEffect::Starts()[i].position.y, drop.y - c.y, 1e-4f);
    EXPECT_EQ(copy.transform()->position(), drop);
    // The shared ID leads from a copy to its place; InstallTest looks its places up by it.
    EXPECT_EQ(copy.ID(), twin.ID());
    EXPECT_NE(copy.ID(), QZBlockPartBase::kNoID);
    EXPECT_EQ(copy.object()->layer(), tb::Layers::NameToLayer(TagName::LayerTouchByDrag));
    EXPECT_EQ(copy.transform()->parent(), field->transform());
    EXPECT_TRUE(copy.IsVisible());
    EXPECT_EQ(copy.transform()->localScale(), tb::Vec3(0));  // it grows from nothing
  }
  // 20 frames are about 0.31 s, so roughly half of them are left for the fall.
  Step(20);  // grown (0.15 s), then falling
  const QZBlockPartBase& first = *(*copies)[0];
  EXPECT_FALSE(first.Rigid()->isKinematic);
  EXPECT_LT(first.transform()->position().y, drop.y);
  // Compares world scales, because copy and twin have different parents. The full size is the
  // twin's world scale times its own copy factor.
  EXPECT_NEAR(
      tb::Magnitude(first.transform()->lossyScale() - twins[0]->GetLossyScale() * twins[0]->ScaleOfCopyObject()), 0.0f,
      1e-4f);
}

TEST_F(PlayFieldTest, ACopyWithBreakUpPiecesOfItsOwnFallsAsOnePiece) {
  MakeField(true, "QZPfBlockBuilderGunShooting");
  // Shows all steps but one, so that the last part is the next to be copied.
  field->ShowBlockParts(false, field->GetTotalBlockPartCount() - 1, false);  // the shield comes last
  PartList twins;
  const auto copies = field->CreateNextBlockParts(twins);
  ASSERT_TRUE(copies && copies->size() == 1u);
  // 120 frames are 1.875 s, time for the fall from y 3 to the floor.
  Step(120);
  const tb::Vec3 landed = (*copies)[0]->GetRigidPosition();
  EXPECT_NEAR(landed.x, 3.0f, 1.0f);
  EXPECT_NEAR(landed.z, 0.0f, 1.0f);
  EXPECT_NEAR(landed.y, 0.0f, 1.0f);  // on the floor
}

// With no marker referenced, the field's own position takes its place.
TEST_F(PlayFieldTest, WithoutADropPointCopiesAppearAtTheFieldItself) {
  MakeField(false);
  PartList twins;
  const auto copies = field->CreateNextBlockParts(twins);
  ASSERT_TRUE(copies && !copies->empty());
  EXPECT_EQ((*copies)[0]->transform()->position(), tb::Vec3(-4, 0, 0));
}

TEST_F(PlayFieldTest, ACompleteFigureMakesNoCopiesAndShowsNoMoreSteps) {
  MakeField();
  // Stops at the first call that returns true, when the figure is complete. The limit of 100 turns
  // a figure that never completes into a failed check below instead of an endless loop.
  for (int i = 0; i < 100 && !field->ShowNextBlockPart(false, true, false); ++i) {
  }
  const int shown = field->BlockBuilder()->CurrentShowingPartCount();
  EXPECT_EQ(shown, field->GetTotalBlockPartCount());
  EXPECT_FALSE(field->ShowNextBlockPart(false, true, false));
  EXPECT_EQ(field->BlockBuilder()->CurrentShowingPartCount(), shown);
  PartList twins;
  // There is no next part, so the result is empty and the list of twins is left without entries.
  EXPECT_FALSE(field->CreateNextBlockParts(twins));
  EXPECT_TRUE(twins.empty());
  EXPECT_EQ(field->GetCurrentBlockType(), DescriptorElement::QZBlockType::Singer);
}

TEST_F(PlayFieldTest, ConfettiAtEverySuccessPositionAndTheBoardsEventsForwarded) {
  MakeField();
  field->ShowSuccessEffect();
  ASSERT_EQ(FakeEffect::Count(kConfetti), 2);
  EXPECT_EQ(FakeEffect::Starts()[1].position, tb::Vec3(-2, 2, 2));
  int merged = 0;
  field->OnBlockPieceMerged = [&] { ++merged; };
  // Fires the board's event by hand. The field's handler was set after the field had been set up,
  // so the forwarding has to look it up when the event comes.
  field->MergeBoard()->OnBlockPieceMerged();
  EXPECT_EQ(merged, 1);
  EXPECT_EQ(field->GetBlockPartGoal(), nullptr);  // no goal yet
}

// Starts a test with the copies of the figure's first step lying on the floor, the installer armed
// with them, and its events recorded. Tests that drag can therefore begin with a press at once.
class InstallTest : public PlayFieldTest {
 protected:
  InstallTest() {
    MakeField();
    installer = tb::SceneObject::Create("Task")->AddComponent<QZInstallByDragAndDrop>();
    PartList twins;
    copies = *field->CreateNextBlockParts(twins);
    // Pushed in the order of the copies, so places[i] is where copies[i] belongs.
    for (const auto& copy : copies) places.emplace_back(field->BlockBuilder()->FindBlockPartByID(copy->ID()));
    installer->SetDragAndDropObject(copies, places);
    installer->OnDragBegin = [this] { ++begins; };
    installer->OnDragEnd = [this] { ++ends; };
    installer->OnDragInstallComplete = [this](bool last, QZBlockPartBase* copy, QZBlockPartBase* place) {
      // Whether the copy is alive must be noted inside the handler, because it is destroyed at the
      // end of the same frame.
      installs.push_back({last, copy, place, copy && copy->alive()});
    };
    Step(64);  // the copies land
  }
  // Drops the depth, leaving the pixel position that the input calls take.
  tb::Vec2 ScreenOf(const tb::Vec3& world) const {
    const tb::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Drags copy i from where it lies to `to` in pixels over a few frames, then lets go.
  void Drag(std::size_t i, tb::Vec2 to) {
    // Read at the moment of the press, since the copies have fallen and may have been pushed since
    // they were made.
    const tb::Vec2 from = ScreenOf(copies[i]->GetRigidPosition());
    Input().Press(from);
    Step(1);
    for (int k = 1; k <= 4; ++k) {
      // Moves by quarters of the way with a frame after each, so the installer follows the drag
      // instead of seeing one jump.
      Input().Move(from + (to - from) * (static_cast<float>(k) / 4.0f));
      Step(1);
    }
    // The frame after the release lets the installer handle it, so its events have been recorded
    // when Drag returns.
    Input().Release(to);
    Step(1);
  }
  struct Install {
    bool last;
    QZBlockPartBase* copy;
    QZBlockPartBase* place;
    bool copyAlive;  // the handler still sees the copy
  };
  QZInstallByDragAndDrop* installer = nullptr;
  PartList copies, places;
  int begins = 0, ends = 0;
  std::vector<Install> installs;
};

// Checks the closeness rule alone, without input: the limit of one unit is inclusive, and depth
// along the sight line does not matter.
TEST_F(InstallTest, ACopyWithinOneUnitOfItsLineOfSightInstalls) {
  // The copy at the camera's distance of its place, `off` units away from the sight line.
  QZBlockPartBase* copy = copies[0].Get();
  QZBlockPartBase* place = places[0].Get();
  const tb::Vec3 c = camera->transform()->position();
  const tb::Vec3 toPlace = place->GetRigidPosition() - c;
  const float r = tb::Magnitude(toPlace);
  const tb::Vec3 u = toPlace / r;
  // A unit vector at right angles to the sight line and level with the ground. It exists only
  // while the camera does not look straight up or down at the place.
  const tb::Vec3 side = tb::Normalized(tb::Cross(u, tb::Vec3(0, 1, 0)));
  struct Case {
    double off;
    bool close;
  };
  for (const Case k : {Case{0.0, true}, {0.5, true}, {1.0, true}, {1.01, false}, {3.0, false}}) {
    SCOPED_TRACE(k.off);
    // A chord of length `off` on the sphere of radius r around the camera.
    const double angle = 2.0 * std::asin(k.off / (2.0 * r));
    // Turns the sight line by the angle and keeps the distance r, so the copy ends exactly `off`
    // from its place. With r = 10 and off = 1 the angle is 2 * asin(0.05), about 0.1 rad, and the
    // chord 2 * 10 * 0.05 = 1.
    const tb::Vec3 at = c + r * (static_cast<float>(std::cos(angle)) * u + static_cast<float>(std::sin(angle)) * side);
    copy->SetRigidPosition(at);
    EXPECT_EQ(QZInstallByDragAndDrop::_IsObjectCloseEnough(copy, place), k.close);
  }
  for (const float depth : {0.2f, 1.0f, 3.0f}) {  // on the line: installed at any depth
    // Factors below 1 put the copy in front of its place, those above 1 behind it.
    copy->SetRigidPosition(c + depth * toPlace);
    EXPECT_TRUE(QZInstallByDragAndDrop::_IsObjectCloseEnough(copy, place)) << depth;
  }
}

TEST_F(InstallTest, DraggedOntoItsPlaceACopyInstallsTheLastOneSwitchesTheInstallerOff) {
  // Taken before the drag, because the handle is empty afterwards. The pointer is only compared
  // later, never followed.
  QZBlockPartBase* dragged = copies[0].Get();
  Drag(0, ScreenOf(places[0]->GetRigidPosition()));
  ASSERT_EQ(installs.size(), 1u);
  EXPECT_FALSE(installs[0].last);
  EXPECT_EQ(installs[0].copy, dragged);
  EXPECT_TRUE(installs[0].copyAlive);
  EXPECT_EQ(installs[0].place, places[0].Get());
  EXPECT_FALSE(copies[0]);  // destroyed at the end of that frame
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(installer->IsEnabled());

  Drag(1, ScreenOf(places[1]->GetRigidPosition()));
  ASSERT_EQ(installs.size(), 2u);
  // The first step has two copies, so the second install is the last: the installer then switches
  // itself off, leaves drag mode and forgets its objects.
  EXPECT_TRUE(installs[1].last);
  EXPECT_FALSE(installer->IsEnabled());
  EXPECT_FALSE(installer->GetDragAndDropMode());
  EXPECT_TRUE(installer->GetDragObject().empty());
}

TEST_F(InstallTest, ACopyLetGoFarFromItsPlaceGlidesBack) {
  const tb::Vec3 before = copies[0]->GetRigidPosition();
  // 300 pixels to the side of the place is too far to install there.
  Drag(0, ScreenOf(places[0]->GetRigidPosition()) + tb::Vec2(300, 0));
  EXPECT_TRUE(installs.empty());
  EXPECT_EQ(ends, 1);
  // Only one frame has passed since the release, so the copy is still well away from where it
  // started.
  EXPECT_GT(tb::Distance(copies[0]->GetRigidPosition(), before), 2.0f);
  // 12 frames are 0.1875 s, a little longer than the glide.
  Step(12);  // the 0.15 s glide (the other copy, still lying there, may nudge it)
  EXPECT_LT(tb::Distance(copies[0]->GetRigidPosition(), before), 0.5f);
  EXPECT_FALSE(places[0]->IsVisible());
}

TEST_F(InstallTest, APressOnTheInterfacePicksNothingUnderIt) {
  const tb::Vec2 at = ScreenOf(copies[0]->GetRigidPosition());
  tb::SceneObject* canvas = MakeButton();
  // The button's position counts from the screen centre at (540, 960), so a copy seen at (640,
  // 1000) needs the button at (100, 40).
  canvas->Find("Button")->transform()->set_localPosition(tb::Vec3(at.x - 540, at.y - 960, 0));
  // The moved button needs a frame before the press can find it.
  Step(1);
  Input().Press(at);
  Step(1);
  EXPECT_EQ(installer->TouchedBlockPart(), nullptr);
  EXPECT_EQ(begins, 0);
}

TEST_F(InstallTest, ALargerCopyWhileHeldAndEveryReleaseEndsTheDrag) {
  QZBlockPartBase* copy = copies[0].Get();
  tb::LoadContext ctx;
  // Sets the private field by name through the component's field table, the way a template would
  // load it.
  copy->componentType().fields.Find("_scaleAtDrag")->load(copy->componentType().self(copy), tb::Json(1.3), ctx);
  // Noted before the press, to compare with both the enlarged scale while held and the scale after
  // the release.
  const tb::Vec3 scale = copy->transform()->localScale();
  Input().Press(ScreenOf(copy->GetRigidPosition()));
  Step(1);
  ASSERT_EQ(installer->TouchedBlockPart(), copy);
  EXPECT_NEAR(copy->transform()->localScale().x, 1.3f * scale.x, 1e-5f);
  // The app pauses with the finger down: the copy is let go where it is.
  engine->NotifyPause(true);
  // No frame runs between the pause and these checks: the notification itself has to end the drag,
  // give the copy back to physics and restore its scale.
  EXPECT_EQ(installer->TouchedBlockPart(), nullptr);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(copy->Rigid()->isKinematic);
  EXPECT_EQ(copy->transform()->localScale(), scale);
  engine->NotifyPause(false);

  // A copy whose place is unknown still ends its drag.
  PartList twins;
  const PartList unplaced = *field->CreateNextBlockParts(twins);
  // Replaces the old set while passing no places, so the installer has nowhere to put these
  // copies.
  installer->SetDragAndDropObject(unplaced, {});
  // Ends the press left over from before the pause, so that the next one counts as new.
  Input().Release();
  Step(64);
  EXPECT_FALSE(copies[0]);  // the old set went
  Input().Press(ScreenOf(unplaced[0]->GetRigidPosition()));
  Step(1);
  Input().Release();
  Step(1);
  // Totals over both drags: each began once and ended once, and neither installed anything.
  EXPECT_EQ(begins, 2);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(installs.empty());
}

}  // namespace
}  // namespace leveltest
