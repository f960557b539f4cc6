// The end of a runner course: the finish line's one report, and the score
// ladder's twenty pooled steps with their places, colours and labels.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "level/QZPfFinishLine.h"
#include "level/QZPfFinishScore.h"
#include "managers/ColorManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

// Instantiates the ladder and the finish line from the game's own templates and reads the results
// off the steps' child objects. Steps are taken from the object pool and go back to it, so the
// tests watch the pool's idle count as well as the ladder's list.
class RunnerFinishTest : public LevelTest {
 protected:
  QZPfFinishScore* MakeLadder() {
    auto* ladder = engine->Instantiate("Prefabs/Runner/QZPfFinishScore")->GetComponent<QZPfFinishScore>();
    Step(1);  // the steps come before the first frame
    return ladder;
  }
  // `part` must be the name of a direct child that has a mesh renderer; the lookups are not
  // checked for null.
  static tb::Color ColorOf(const QZPfFinishScoreStep* step, const char* part) {
    return step->transform()->Find(part)->object()->GetComponent<tb::MeshRenderer>()->sharedMaterial()->color();
  }
  static std::string LabelOf(const QZPfFinishScoreStep* step, const char* label) {
    return step->transform()->Find(label)->object()->GetComponent<tb::Label3D>()->text;
  }
};

TEST_F(RunnerFinishTest, TheLadderClimbsTwentyStepsFromX10ToX29) {
  hub->Colors()->ResetColorFromStart();
  QZPfFinishScore* ladder = MakeLadder();
  ASSERT_EQ(ladder->Steps().size(), 20u);
  // Step i sits at (0, i, i) and is worth 1.0 + 0.1 * i, so step 10 carries the label over to "X
  // 2.0" and step 19 ends at "X 2.9".
  const struct {
    int index;
    tb::Vec3 position;
    const char* label;
  } cases[] = {{0, {0, 0, 0}, "X 1.0"}, {1, {0, 1, 1}, "X 1.1"},    {4, {0, 4, 4}, "X 1.4"},
               {5, {0, 5, 5}, "X 1.5"}, {10, {0, 10, 10}, "X 2.0"}, {19, {0, 19, 19}, "X 2.9"}};
  for (const auto& c : cases) {
    const QZPfFinishScoreStep* step = ladder->Steps()[c.index].Get();
    EXPECT_EQ(step->transform()->localPosition(), c.position) << c.index;
    EXPECT_EQ(LabelOf(step, "Label1"), c.label);
    EXPECT_EQ(LabelOf(step, "Label2"), c.label);
  }
  // The registry's six colours, in order and again: every coloured part of a step alike.
  for (int i = 0; i < 20; ++i) {
    const QZPfFinishScoreStep* step = ladder->Steps()[i].Get();
    // Steps 0 to 5 are compared with themselves here; the repeat is tested from step 6 on, where
    // step 7 must match step 1. The check after the loop rules out a ladder painted in a single
    // colour.
    EXPECT_EQ(ColorOf(step, "Left"), ColorOf(ladder->Steps()[i % 6].Get(), "Left")) << i;
    EXPECT_EQ(ColorOf(step, "Right"), ColorOf(step, "Center"));
  }
  EXPECT_NE(ColorOf(ladder->Steps()[0].Get(), "Left"), ColorOf(ladder->Steps()[1].Get(), "Left"));
  // Each step paints its own material copies, not the shared one.
  EXPECT_EQ(engine->resources()
                .Load("Prefabs/Element/QZPfFinishScoreStep")
                ->Find("Left")
                ->GetComponent<tb::MeshRenderer>()
                ->sharedMaterial()
                ->name,
            "ToyWhite");
}

TEST_F(RunnerFinishTest, ACleanedLadderGoesBackToThePoolAndStartsAgainAtX10) {
  QZPfFinishScore* ladder = MakeLadder();
  ladder->Cleanup();
  EXPECT_TRUE(ladder->Steps().empty());
  // All twenty steps must be idle, since a step left out of the return would be lost to later
  // ladders.
  EXPECT_EQ(hub->ObjectPool()->IdleCount(ResourceLoader::PrefabKind::QZPfFinishScoreStep), 20);
  // A second filling starts from the bottom again, not from where the first one stopped. The idle
  // count falling from 20 to 18 shows that the two steps were reused.
  ladder->AddSteps(2);
  ASSERT_EQ(ladder->Steps().size(), 2u);
  EXPECT_EQ(LabelOf(ladder->Steps()[0].Get(), "Label1"), "X 1.0");
  EXPECT_EQ(ladder->Steps()[1]->transform()->localPosition(), tb::Vec3(0, 1, 1));
  EXPECT_EQ(hub->ObjectPool()->IdleCount(ResourceLoader::PrefabKind::QZPfFinishScoreStep), 18);
}

TEST_F(RunnerFinishTest, StepLabelsUseOneDecimalWhateverTheValue) {
  const struct {
    float value;
    // 1.25 is exact in binary and so a true tie between 1.2 and 1.3; the label rounds it up, where
    // rounding half to even would give "X 1.2".
    const char* label;
  } cases[] = {{1.0f, "X 1.0"}, {1.2f, "X 1.2"}, {2.9f, "X 2.9"}, {1.25f, "X 1.3"}, {10.0f, "X 10.0"}};
  for (const auto& c : cases) EXPECT_EQ(QZPfFinishScoreStep::LabelOf(c.value), c.label);
}

TEST_F(RunnerFinishTest, TheFinishLineReportsOnlyTheFirstArrivalOfThePlayer) {
  auto* line = engine->Instantiate("Prefabs/Runner/QZPfFinishLine")->GetComponent<QZPfFinishLine>();
  int reports = 0;
  line->OnFinishLine = [&](QZPfFinishLine* l) {
    EXPECT_EQ(l, line);
    ++reports;
  };
  // Each contact comes from a new object, so the single report holds for the line as a whole and
  // not for each collider.
  auto contact = [&](const std::string& tag) {
    tb::SceneObject* o = tb::SceneObject::Create("Other");
    o->set_tag(tag);
    line->Trigger()->OnTriggerEnter(*o->AddComponent<tb::BoxCollider>());
  };
  // Another tag comes first to show that it neither reports nor uses up the one report left for
  // the player.
  contact("Enemy");
  EXPECT_EQ(reports, 0);
  contact("Player");
  contact("Player");
  EXPECT_EQ(reports, 1);
}

// The game's content without the ladder's step template.
const std::filesystem::path& ContentWithoutStep() {
  // Both statics are set up on the first call only, the folder before the copy that fills it.
  // Later calls return the same folder, which lives until the program ends.
  static tbtest::TempFolder folder;
  static const bool filled = [] {
    std::filesystem::copy(GameContent(), folder.path(), std::filesystem::copy_options::recursive);
    // Only the step's template goes; the ladder's own stays, so the ladder can still be
    // instantiated.
    std::filesystem::remove(folder.path() / "Prefabs/Element/QZPfFinishScoreStep.json");
    return true;
  }();
  (void)filled;
  return folder.path();
}

class RunnerFinishWithoutStepTest : public LevelTest {
 protected:
  RunnerFinishWithoutStepTest() : LevelTest(ContentWithoutStep()) {}
};

TEST_F(RunnerFinishWithoutStepTest, ALadderWithoutAStepTemplateStaysEmpty) {
  tb::LogCapture quiet;  // the pool reports the missing template
  auto* ladder = engine->Instantiate("Prefabs/Runner/QZPfFinishScore")->GetComponent<QZPfFinishScore>();
  // The first frame is when the ladder fills itself, so this covers its own attempt and the
  // `AddSteps` call below covers an explicit one. Neither may put a null step in the list.
  Step(1);
  EXPECT_TRUE(ladder->Steps().empty());
  ladder->AddSteps(3);
  EXPECT_TRUE(ladder->Steps().empty());
  // Cleaning a ladder that never got a step must simply return.
  ladder->Cleanup();
}

}  // namespace
}  // namespace leveltest
