// The figure builder: pairing, reveal by drop-in and at once, restores,
// post events, looks, the money ticker and the finish action.
#include <cmath>

#include "blocks/QZBlockPartGoal.h"
#include "blocks/QZPfBlockBuilderMoneyEvent.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "foundation/GameState.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

// Effect ID whose starts the reveal tests count: none for a quiet instant step, one per part for a
// step with shake or drop-in.
constexpr int kPartAdded = 10226;

using Builder = QZPfBlockBuilderBase;

class BuilderTest : public BlocksTest {};

// ---- Pairing ----

struct PairingCase {
  const char* label;
  // An empty twins list stands for the same names as anim (see FigureSpec), so the "noTwins" case
  // still has a twin for A and expects ID 0.
  std::vector<std::string> anim, twins;
  // -1 marks a part left unpaired. The list must be as long as anim, because the test reads ids[i]
  // for each anim index.
  std::vector<int> ids;  // per in-place part, in order
  const char* logged;    // part of the error expected, or null
};

class PairingTest : public BlocksTest, public ::testing::WithParamInterface<PairingCase> {};

// Spawns a figure from the two name lists and checks three results of its set-up: the ID on each
// in-place part, the number of pairs, and the error logged. A case without expected text demands
// that no error at all was logged.
TEST_P(PairingTest, IdsFollowTheNames) {
  const PairingCase& c = GetParam();
  FigureSpec spec;
  spec.anim = c.anim;
  spec.twins = c.twins;
  spec.steps = {{c.anim.front()}};
  // The capture has to exist before the spawn, since pairing runs and logs while the figure is
  // being created.
  tb::LogCapture log;
  Builder* figure = SpawnFigure(spec);
  ASSERT_NE(figure, nullptr);
  for (std::size_t i = 0; i < c.anim.size(); ++i) {
    QZBlockPartBase* part = AnimPart(figure, c.anim[i]);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->ID(), c.ids[i]) << c.anim[i];
  }
  // An ID of 0 or more means paired, so the expected pair count comes from the ID list: {0, 1, -1,
  // -1} gives 2.
  const int pairs = static_cast<int>(std::count_if(c.ids.begin(), c.ids.end(), [](int id) { return id >= 0; }));
  EXPECT_EQ(static_cast<int>(figure->PartPairs().size()), pairs);
  if (c.logged)
    EXPECT_TRUE(log.Has(tb::LogLevel::Error, c.logged)) << "figure Fig";
  else
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0);
}

// IDs follow the order of the in-place parts, not of the twins: twins C, A, B still give A, B, C
// the IDs 0, 1, 2. One twin too few leaves the whole figure unpaired, even A and B. In
// "thirdMissing" the counts match but C finds no twin, so pairing ends there: D stays at -1
// although a twin D exists.
INSTANTIATE_TEST_SUITE_P(
    Builder, PairingTest,
    ::testing::Values(
        PairingCase{"equal", {"A", "B", "C"}, {"C", "A", "B"}, {0, 1, 2}, nullptr},
        PairingCase{"fewerTwins", {"A", "B", "C"}, {"A", "B"}, {-1, -1, -1}, "no part is paired"},
        PairingCase{"noTwins", {"A"}, {}, {0}, nullptr},
        PairingCase{
            "thirdMissing", {"A", "B", "C", "D"}, {"A", "B", "X", "D"}, {0, 1, -1, -1}, "in-place part C has no twin"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BuilderTest, UnpairedPartIsNeverHandedOutAsTheFirstTwin) {
  FigureSpec spec;
  spec.anim = {"A", "B", "C"};
  spec.twins = {"A", "B", "X"};
  // C is unpaired because the third twin is called X. It stands first in its step so that a wrong
  // lookup would show up ahead of B. The logged step number counts from 0, so "step 1" is this
  // second list.
  spec.steps = {{"A"}, {"C", "B"}};
  tb::LogCapture log;
  Builder* figure = SpawnFigure(spec);
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "step 1 part C is not paired"));
  // The arguments are showroom, instant and shake, in that order. Showing step 0 makes {"C", "B"}
  // the step whose twins are asked for next.
  figure->ShowNextBlockPart(false, true, false);
  const auto twins = figure->FindNextBlockPartInNoAnim();
  ASSERT_TRUE(twins);
  ASSERT_EQ(twins->size(), 1u);  // C is skipped, not aliased to A's pair
  EXPECT_EQ((*twins)[0].Get(), TwinPart(figure, "B"));
  // C itself carries kNoID, yet searching for that value must find nothing; otherwise every
  // unpaired part would answer to the same ID.
  EXPECT_EQ(figure->FindBlockPartByID(QZBlockPartBase::kNoID), nullptr);
}

TEST_F(BuilderTest, DuplicateNameIsSkippedWithItsSubtree) {
  tb::Json json = FigureJson(LinearFigure(2));
  // This index path leads to the children of Pivot/Anim and depends on the order in which
  // FigureJson writes the objects. A change of that order has to be followed here.
  tb::Json& anim = json["children"][0]["children"][3]["children"];
  tb::Json copy = anim[0];
  copy["children"] = tb::Json::array({anim[1]});
  anim = tb::Json::array({anim[0], anim[1], copy});  // a second P0 carrying a second P1
  tb::LogCapture log;
  tb::SceneObject* o = Spawn(json);
  Builder* figure = o->GetComponent<Builder>();
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "a second in-place part named P0 is skipped"));
  EXPECT_EQ(figure->PartPairs().size(), 2u);
  // The duplicate is fetched by index because its name is shared with the first P0. Its child P1
  // must stay without an ID as well, while the first P0 and P1 keep their two pairs.
  const tb::Transform* second = o->transform()->Find("Pivot/Anim")->GetChild(2);
  EXPECT_EQ(second->GetComponent<QZBlockPartBase>()->ID(), QZBlockPartBase::kNoID);
  EXPECT_EQ(second->GetChild(0)->GetComponent<QZBlockPartBase>()->ID(), QZBlockPartBase::kNoID);
}

// Removes one requirement at a time from an otherwise valid figure. The builder object still comes
// into being, but set-up ends before any result of pairing is left: no pairs, and P0 keeps kNoID.
TEST_F(BuilderTest, SetUpStopsWithAnErrorNamingWhatIsMissing) {
  struct Case {
    const char* what;
    void (*change)(FigureSpec&);
  };
  const Case cases[] = {
      {"no QZPfBlockBuilderMoneyEvent", [](FigureSpec& s) { s.ticker = false; }},
      {"no QZBlockPartGoal", [](FigureSpec& s) { s.goal = false; }},
      {"no QZBlockFinishActionBase", [](FigureSpec& s) { s.finish = false; }},
      {"_blockType is None", [](FigureSpec& s) { s.blockType = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureSpec spec = LinearFigure(2);
    c.change(spec);
    // A fresh capture per case keeps an error logged by an earlier case from satisfying this one.
    tb::LogCapture log;
    Builder* figure = SpawnFigure(spec);
    EXPECT_TRUE(log.Has(tb::LogLevel::Error, c.what));
    EXPECT_TRUE(figure->PartPairs().empty());
    EXPECT_EQ(AnimPart(figure, "P0")->ID(), QZBlockPartBase::kNoID);
  }
}

TEST_F(BuilderTest, SubclassOfTheFinishActionIsFound) {
  FigureSpec spec = LinearFigure(1);
  spec.finishType = "RecordingFinishAction";
  Builder* figure = SpawnFigure(spec);
  EXPECT_NE(dynamic_cast<RecordingFinishAction*>(figure->FinishAction()), nullptr);
  // The one pair shows that set-up ran to its end; with no finish action found it would have
  // stopped with an empty list, as in the test above.
  EXPECT_EQ(figure->PartPairs().size(), 1u);
}

TEST_F(BuilderTest, CreationHidesEverythingAndStartShowsTheBase) {
  Builder* figure = SpawnFigure(LinearFigure(3));
  const QZBlockPartBase* stand = figure->BaseBlockParts().front().Get();
  EXPECT_FALSE(stand->IsVisible());
  EXPECT_TRUE(AnimPart(figure, "P0")->Rigid()->isKinematic);
  // The first frame runs the figure's start, which shows the base parts only. Before it, even the
  // stand is hidden.
  Step();
  EXPECT_TRUE(stand->IsVisible());
  EXPECT_TRUE(stand->Renderers()[0]->enabled());
  for (const auto& pair : figure->PartPairs()) {
    EXPECT_FALSE(pair.PartWithAnim->IsVisible());
    EXPECT_FALSE(pair.PartWithNoAnim->IsVisible());
    // The renderer is checked besides the flag because the two are separate states: a part's
    // renderers can be switched without its visibility flag changing.
    EXPECT_FALSE(pair.PartWithNoAnim->Renderers()[0]->enabled());
  }
}

// ---- Reveal ----

TEST_F(BuilderTest, InstantStepsWithoutEffectsRestoreQuietly) {
  Builder* figure = SpawnFigure(LinearFigure(5));
  for (int i = 0; i < 3; ++i) figure->ShowNextBlockPart(false, true, false);
  EXPECT_EQ(figure->CurrentShowingPartCount(), 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AnimPart(figure, "P" + std::to_string(i))->IsVisible(), i < 3) << i;
  // Sounds and vibrations are looked at only after frames have run, as in the test with shake
  // below; counting them right after the call could miss late ones.
  Step(2);
  EXPECT_EQ(FakeEffect::Count(kPartAdded), 0);
  EXPECT_EQ(Audio().Count(tb::AudioEvent::Kind::Play, "BlockPartAdded"), 0);
  EXPECT_EQ(Haptic().events().size(), 0u);
}

TEST_F(BuilderTest, InstantStepWithShakeShowsEffectSoundAndVibration) {
  FigureSpec spec;
  spec.anim = {"A", "B"};
  // Both parts share one step, so a single call completes the figure while effect, sound and
  // vibration each come once per part, 2 in total.
  spec.steps = {{"A", "B"}};
  Builder* figure = SpawnFigure(spec);
  figure->ShowNextBlockPart(false, true, true);
  EXPECT_TRUE(figure->IsBlockComplete());
  ASSERT_EQ(FakeEffect::Count(kPartAdded), 2);
  EXPECT_EQ(FakeEffect::Starts()[0].position, AnimPart(figure, "A")->GetEffectMainPosition());
  EXPECT_TRUE(FakeEffect::Starts()[0].autoDestroy);
  Step();
  EXPECT_EQ(Audio().Count(tb::AudioEvent::Kind::Play, "BlockPartAdded"), 2);
  EXPECT_EQ(Haptic().Count(tb::HapticImpact::Light), 2);
}

// Slot k's copy starts falling 0.15 s x k after the call and lands 0.5 s
// later; the post events run 0.15 s after the last drop began.
class DropInTest : public BlocksTest, public ::testing::WithParamInterface<double> {};

// Records the first frame in which each part is visible and the first in which the event has run,
// then compares these times with the schedule rounded up to whole frames.
TEST_P(DropInTest, SlotsDropInTurnAndPostEventsFollowTheLast) {
  const double dt = GetParam();
  FigureSpec spec;
  spec.anim = {"A", "B", "C"};
  spec.steps = {{"A", "B", "C"}};
  spec.events = {"E"};
  spec.stepEvents = {{"E"}};
  Builder* figure = SpawnFigure(spec);
  // Lets the figure's start happen in a frame of its own, before the clock of the measurement is
  // read.
  Step(1, dt);
  auto* event = figure->transform()->Find("Events/E")->GetComponent<RecordingPostEvent>();
  const double start = tb::Time::timeAsDouble();
  figure->ShowNextBlockPart(false, false, false);
  // The count goes up with the call and counts steps, not landed parts: it is 1 here although A, B
  // and C are all still hidden.
  EXPECT_EQ(figure->CurrentShowingPartCount(), 1);
  EXPECT_EQ(DropInCopyCount(), 1);  // A's copy, 5 units above A
  const std::string names[] = {"A", "B", "C"};
  double landed[3] = {-1, -1, -1};
  double eventAt = -1;
  int copiesAtMost = 1;
  // 80 frames are 1.33 s at 1/60 and 1.25 s at 1/64, enough for C, which lands last, at 0.8 s or
  // 0.8125 s.
  for (int frame = 0; frame < 80; ++frame) {
    Step(1, dt);
    const double now = tb::Time::timeAsDouble() - start;
    for (int k = 0; k < 3; ++k)
      if (landed[k] < 0 && AnimPart(figure, names[k])->IsVisible()) landed[k] = now;
    if (eventAt < 0 && !event->runs.empty()) eventAt = now;
    copiesAtMost = std::max(copiesAtMost, DropInCopyCount());
  }
  constexpr double kSlack = 1e-9;
  for (int k = 0; k < 3; ++k) {
    // A drop begins in the first frame at or past 0.15 k s and lasts 0.5 s.
    const double begin = k == 0 ? 0.0 : std::ceil(0.15 * k / dt - 1e-6) * dt;
    // For B at 1/64 s: 0.15 s is 9.6 frames, so the drop begins in frame 10 and lands 32 frames
    // later, at 42/64 = 0.65625 s. At 1/60 s it is 9 + 30 frames, 0.65 s. Subtracting 1e-6 keeps a
    // quotient a hair above a whole number from costing an extra frame.
    EXPECT_NEAR(landed[k], begin + std::ceil(0.5 / dt - 1e-6) * dt, kSlack) << names[k];
  }
  // The time is measured from the call, so the rounding of the single drops does not add up: 0.45
  // s is 28.8 frames at 1/64 s, hence frame 29. The events therefore run before even A lands at
  // 0.5 s.
  EXPECT_NEAR(eventAt, std::ceil(0.45 / dt - 1e-6) * dt, kSlack);  // 0.15 s after C's drop began
  ASSERT_EQ(event->runs.size(), 1u);
  EXPECT_FALSE(event->runs[0].instantly);
  EXPECT_EQ(copiesAtMost, 3);  // every copy falls at once for a while
  EXPECT_EQ(DropInCopyCount(), 0);
  EXPECT_EQ(FakeEffect::Count(kPartAdded), 3);
  EXPECT_EQ(Audio().Count(tb::AudioEvent::Kind::Play, "BlockPartAdded"), 3);
}

// The two rates cover both kinds of rounding: 0.15 s is exactly 9 frames at 1/60 s but 9.6 frames
// at 1/64 s.
INSTANTIATE_TEST_SUITE_P(Builder, DropInTest, ::testing::Values(kFrame60, kFrame64),
                         [](const auto& info) { return info.param == kFrame60 ? "At60" : "At64"; });

TEST_F(BuilderTest, DropInCopyFallsStraightOntoThePart) {
  FigureSpec spec = LinearFigure(1);
  Builder* figure = SpawnFigure(spec);
  QZBlockPartBase* part = AnimPart(figure, "P0");
  // Moves the part off the origin, so the copy's start can only be right if it is taken from the
  // part's own position: y is 2 + 5 = 7.
  part->transform()->set_position(tb::Vec3(1, 2, 3));
  figure->ShowNextBlockPart(false, false, false);
  // The copy is the newest scene root directly after the call. Spawning anything in between would
  // make back() return another object.
  const tb::SceneObject* copy = engine->roots().back().get();
  ASSERT_NE(copy->GetComponent<QZBlockPartBase>(), nullptr);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->transform()->position(), tb::Vec3(1, 7, 3));
  EXPECT_TRUE(copy->GetComponent<QZBlockPartBase>()->IsVisible());
  EXPECT_FALSE(part->IsVisible());
  // 16 frames of 1/64 s are 0.25 s of the 0.5 s fall, so 2.5 of the 5 units are covered and y is 7
  // - 2.5 = 4.5. A fall that starts slowly would still be higher here.
  Step(16, kFrame64);  // half-way
  EXPECT_NEAR(copy->transform()->position().y, 4.5f, 1e-4f);
}

TEST_F(BuilderTest, DropInCopiesGoWithTheBuilder) {
  auto copies = [this] { return DropInCopyCount(); };
  Builder* figure = SpawnFigure(LinearFigure(2));
  figure->ShowNextBlockPart(false, false, false);
  Step(5);
  EXPECT_EQ(copies(), 1);
  // The copies are scene roots, not children of the figure, so destroying its object does not take
  // them along; the builder has to remove them itself. The count is read a frame later.
  tb::Destroy(figure->object());  // a retry mid-drop
  Step();
  EXPECT_EQ(copies(), 0);

  figure = SpawnFigure(LinearFigure(2));
  figure->ShowNextBlockPart(false, false, false);
  // The routine that would land and remove the copy no longer runs once the object is inactive, so
  // the copy has to go with the deactivation.
  figure->object()->SetActive(false);  // its routines stop
  Step();
  EXPECT_EQ(copies(), 0);
}

TEST_F(BuilderTest, EmptyEntriesAreSkipped) {
  tb::Json json = FigureJson(LinearFigure(2));
  tb::Json& steps = json["components"][0]["_blocks"];
  // The null entry comes first on purpose: if the loop ended there instead of skipping it, P0
  // would stay visible and the check below would fail.
  steps[1]["PreviousPartEvent"] =
      tb::Json::array({{{"ShowPart", false}, {"BlockPart", nullptr}},
                       {{"ShowPart", false}, {"BlockPart", {{"ref", "Fig/Pivot/Anim/P0"}}}}});
  steps[1]["PostEvent"] = tb::Json::array({nullptr});
  Builder* figure = Spawn(json)->GetComponent<Builder>();
  figure->ShowNextBlockPart(false, true, false);
  figure->ShowNextBlockPart(false, true, false);
  EXPECT_FALSE(AnimPart(figure, "P0")->IsVisible());  // hidden again by the step's previous-part entry
  EXPECT_TRUE(AnimPart(figure, "P1")->IsVisible());
  EXPECT_TRUE(figure->IsBlockComplete());
}

// ---- Restore and post events ----

TEST_F(BuilderTest, RestoreAllInTheShowroomRunsFilteredEventsInstantly) {
  FigureSpec spec = LinearFigure(12);
  spec.events = {"Always", "NotInShowroom", "InSilhouette"};
  spec.eventFields = {{"NotInShowroom", {{"ApplyInShowroom", false}}},
                      {"InSilhouette", {{"ApplyInShilouetteMode", true}}}};
  // The three events differ in one field at most: "Always" has the defaults, which run in the
  // showroom but not in silhouette mode, and the other two each change one of these rules.
  spec.stepEvents = {{"Always"}, {}, {"NotInShowroom", "", "InSilhouette"}};
  Builder* figure = SpawnFigure(spec);
  auto event = [&](const char* name) {
    return figure->transform()->Find(std::string("Events/") + name)->GetComponent<RecordingPostEvent>();
  };
  // -1 asks for every step, and true says that the figure stands in the showroom. Unlike a reveal,
  // a restore tells the events to run instantly.
  figure->ShowBlockParts(-1, true);
  EXPECT_TRUE(figure->IsBlockComplete());
  EXPECT_EQ(figure->CurrentShowingPartCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(AnimPart(figure, "P" + std::to_string(i))->IsVisible());
  ASSERT_EQ(event("Always")->runs.size(), 1u);
  EXPECT_TRUE(event("Always")->runs[0].instantly);
  EXPECT_TRUE(event("NotInShowroom")->runs.empty());
  EXPECT_EQ(event("InSilhouette")->runs.size(), 1u);

  figure->ShowBlockVisualSilhoulette();
  EXPECT_TRUE(event("Always")->silhouette);
  // The silhouette stays on across a restore and filters the events: only the one that allows it
  // runs again, going from 1 run to 2, although this call is outside the showroom.
  figure->ShowBlockParts(-1, false);
  EXPECT_EQ(event("Always")->runs.size(), 1u);  // defaults skip the silhouette
  EXPECT_EQ(event("NotInShowroom")->runs.size(), 0u);
  EXPECT_EQ(event("InSilhouette")->runs.size(), 2u);
  figure->ShowBlockVisualOriginal();
  EXPECT_FALSE(figure->IsSilhouetteMode());
  EXPECT_FALSE(event("Always")->silhouette);
  figure->ShowBlockParts(-1, false);
  EXPECT_EQ(event("Always")->runs.size(), 2u);
  EXPECT_EQ(event("NotInShowroom")->runs.size(), 1u);

  figure->Cleanup();
  EXPECT_EQ(event("Always")->cleanups, 1);
  // The speed still reaches an event after Cleanup, which does not detach the events from the
  // figure.
  figure->SetAnimationSpeed(5.0f);
  EXPECT_EQ(event("NotInShowroom")->lastSpeed, 5.0f);
}

TEST_F(BuilderTest, RevealRunsEventsOutsideTheShowroomOnly) {
  FigureSpec spec = LinearFigure(2);
  spec.events = {"NotInShowroom"};
  spec.eventFields = {{"NotInShowroom", {{"ApplyInShowroom", false}}}};
  spec.stepEvents = {{"NotInShowroom"}, {"NotInShowroom"}};
  Builder* figure = SpawnFigure(spec);
  auto* event = figure->transform()->Find("Events/NotInShowroom")->GetComponent<RecordingPostEvent>();
  figure->ShowNextBlockPart(true, true, false);
  EXPECT_TRUE(event->runs.empty());
  figure->ShowNextBlockPart(false, true, false);
  ASSERT_EQ(event->runs.size(), 1u);
  // An instant reveal still passes false to its events. Only the restore through ShowBlockParts
  // makes them run instantly.
  EXPECT_FALSE(event->runs[0].instantly);
}

TEST_F(BuilderTest, RestoreFewerHidesTheLaterSteps) {
  Builder* figure = SpawnFigure(LinearFigure(6));
  for (int i = 0; i < 5; ++i) figure->ShowNextBlockPart(false, true, false);
  // Restoring is not additive: with five steps on show, asking for two hides P2, P3 and P4 again.
  figure->ShowBlockParts(2, false);
  EXPECT_EQ(figure->CurrentShowingPartCount(), 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(AnimPart(figure, "P" + std::to_string(i))->IsVisible(), i < 2) << i;
  EXPECT_FALSE(figure->IsBlockComplete());
  // The count is kept as asked, 9 with only 6 steps, and is not cut to the number of steps. Code
  // that uses it as a step index has to check the bounds, as the two calls below rely on.
  figure->ShowBlockParts(9, false);
  EXPECT_TRUE(figure->IsBlockComplete());
  figure->ShowNextBlockPart(false, true, false);
  EXPECT_EQ(figure->CurrentShowingPartCount(), 9);
  EXPECT_FALSE(figure->FindNextBlockPartInNoAnim());
}

TEST_F(BuilderTest, NextTwinsFollowTheSlotOrder) {
  FigureSpec spec;
  spec.anim = {"A", "B", "C"};
  spec.steps = {{"C", "A"}, {"B"}};
  Builder* figure = SpawnFigure(spec);
  const auto twins = figure->FindNextBlockPartInNoAnim();
  ASSERT_TRUE(twins && twins->size() == 2);
  EXPECT_EQ((*twins)[0].Get(), TwinPart(figure, "C"));
  EXPECT_EQ((*twins)[1].Get(), TwinPart(figure, "A"));
  // Both parts of a pair carry the same ID, and the lookup by ID returns the in-place one, even
  // when the ID was read from the twin.
  EXPECT_EQ(figure->FindBlockPartByID(TwinPart(figure, "B")->ID()), AnimPart(figure, "B"));
}

// ---- Looks, transform, goal ----

TEST_F(BuilderTest, SilhouetteThenOriginalRestoresMaterials) {
  Builder* figure = SpawnFigure(LinearFigure(2));
  QZBlockPartBase* part = AnimPart(figure, "P0");
  // auto makes a copy of the material list, so the silhouette cannot alter what is compared at the
  // end.
  const auto original = part->Renderers()[0]->sharedMaterials();
  figure->ShowBlockVisualSilhoulette();
  EXPECT_TRUE(figure->IsSilhouetteMode());
  EXPECT_EQ(part->Renderers()[0]->sharedMaterials(), hub->Materials()->BlockSilhoulette1);
  EXPECT_EQ(figure->BaseBlockParts()[0]->Renderers()[0]->sharedMaterials(), hub->Materials()->BlockSilhoulette1);
  figure->ShowBlockVisualOriginal();
  EXPECT_FALSE(figure->IsSilhouetteMode());
  EXPECT_EQ(part->Renderers()[0]->sharedMaterials(), original);
}

TEST_F(BuilderTest, HintShowsThePart) {
  Builder* figure = SpawnFigure(LinearFigure(2));
  QZBlockPartBase* part = AnimPart(figure, "P1");
  // P1 has not been revealed, so the hint itself has to make it visible. The flags mean show and
  // subset, as in ShowHint of the part.
  figure->ShowHint(std::vector<int>{part->ID()}, true, true);
  EXPECT_TRUE(part->IsVisible());
  EXPECT_EQ(part->Renderers()[0]->sharedMaterials(), hub->Materials()->BlockHintSubSet1);
}

TEST_F(BuilderTest, PivotTurnsAndScales) {
  Builder* figure = SpawnFigure(LinearFigure(1));
  tb::Transform* pivot = figure->transform()->Find("Pivot");
  pivot->set_localScale(tb::Vec3(2.0f));
  Builder* scaled = SpawnFigure(LinearFigure(1));  // records the scale at creation
  (void)scaled;
  // The multiplier applies to the scale recorded when this figure was created, not to the current
  // one: 1 x 0.5 = 0.5, whereas 2 x 0.5 would give 1.
  figure->SetScaleMultiplier(0.5f);
  EXPECT_EQ(pivot->localScale(), tb::Vec3(0.5f));  // this figure recorded 1
  figure->SetLocalEulerAngle(tb::Vec3(0, 90, 0));
  EXPECT_NEAR(figure->GetLocalEulerAngle().y, 90.0f, 1e-3f);
  // The turn goes to the pivot; the figure's root keeps its own rotation.
  EXPECT_EQ(figure->transform()->localEulerAngles(), tb::Vec3(0.0f));
  EXPECT_EQ(figure->GetLeverPosition(), figure->transform()->Find("Pivot/Lever")->position());
}

TEST_F(BuilderTest, GoalWithoutATableIsOneBoughtPiece) {
  Status().BlockPieceBaseLevel = 3;
  FigureSpec spec = LinearFigure(1);
  Builder* figure = SpawnFigure(spec);
  QZBlockPartGoal* table = figure->PartGoal();
  // The table has to exist while the figure sets itself up, which would stop without it, and is
  // then removed at once rather than at a later frame, so the next call already finds none.
  tb::DestroyImmediate(table);
  const auto goal = figure->GetNextBlockPartGoal(0, 1);
  ASSERT_EQ(goal.size(), 1u);
  EXPECT_EQ(goal.Get(DescriptorElement::QZBlockPieceType::Level4), 1);
}

// ---- Ticker and finish action ----

class TickerTest : public BlocksTest, public ::testing::WithParamInterface<double> {};

// Checks the frame of the first tick exactly and the later gaps within one frame. At 1/64 s an
// interval is 3 / (5/64) = 38.4 frames, so the first tick comes in frame 39, and the carried
// remainder makes later gaps 38 or 39.
TEST_P(TickerTest, SpeedFiveFiresEvery36FramesAt60) {
  const double dt = GetParam();
  GameState::TimeScaleForCurrentTap = 5.0f;
  Builder* figure = SpawnFigure(LinearFigure(1));
  std::vector<std::uint64_t> ticks;
  figure->OnFireMoneyEvent = [&ticks] { ticks.push_back(tb::Time::frameCount()); };
  Step(1, dt);
  figure->StartMoneyGenerateEvent();
  const std::uint64_t start = tb::Time::frameCount();
  Step(200, dt);
  // 3.0 units at 5 x dt a frame.
  const int every = dt == kFrame60 ? 36 : static_cast<int>(std::ceil(3.0 / (5.0 * dt)));
  ASSERT_GE(ticks.size(), 4u);
  EXPECT_EQ(ticks[0] - start, static_cast<std::uint64_t>(every));
  for (std::size_t i = 1; i < ticks.size(); ++i)
    EXPECT_NEAR(static_cast<double>(ticks[i] - ticks[i - 1]), 3.0 / (5.0 * dt), 1.0);
  figure->StopMoneyGeneratingEvent();
  const std::size_t fired = ticks.size();
  Step(100, dt);
  EXPECT_EQ(ticks.size(), fired);
  // Stopping also drops the time gathered so far, so a new start waits for a full interval.
  EXPECT_EQ(figure->MoneyEvent()->Elapsed(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Builder, TickerTest, ::testing::Values(kFrame60, kFrame64),
                         [](const auto& info) { return info.param == kFrame60 ? "At60" : "At64"; });

TEST(MoneyTicker, AtMostOneTickAFrameWithTheRemainderCarried) {
  QZPfBlockBuilderMoneyEvent ticker;
  int ticks = 0;
  ticker.OnFireMoneyEvent = [&ticks] { ++ticks; };
  // Time that passes before StartMoneyEvent is not gathered.
  ticker._Advance(1.0f, 1.0f);
  EXPECT_EQ(ticks, 0);
  ticker.StartMoneyEvent();
  ticker._Advance(10.0f, 1.0f);  // 10 units: one tick, 7 carried
  EXPECT_EQ(ticks, 1);
  EXPECT_FLOAT_EQ(ticker.Elapsed(), 7.0f);
  // Carried units are paid out one tick per call even when no time passes: 7 leaves 4, then 1,
  // which is below the 3 units a tick needs.
  ticker._Advance(0.0f, 1.0f);
  ticker._Advance(0.0f, 1.0f);
  EXPECT_EQ(ticks, 3);
  EXPECT_FLOAT_EQ(ticker.Elapsed(), 1.0f);
}

class FinishTest : public BlocksTest, public ::testing::WithParamInterface<double> {};

TEST_P(FinishTest, BaseActionCallsBackOnceASecondLater) {
  const double dt = GetParam();
  Builder* figure = SpawnFigure(LinearFigure(1));
  Step(1, dt);
  std::vector<double> calls;
  const double start = tb::Time::timeAsDouble();
  figure->ExecuteBlockFinishAction(false, [&](Builder* b) {
    EXPECT_EQ(b, figure);
    calls.push_back(tb::Time::timeAsDouble() - start);
  });
  // Runs about twice the delay, so a second callback would be recorded too.
  Step(static_cast<int>(2.0 / dt), dt);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], std::ceil(1.0 / dt - 1e-6) * dt, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Builder, FinishTest, ::testing::Values(kFrame60, kFrame64),
                         [](const auto& info) { return info.param == kFrame60 ? "At60" : "At64"; });

TEST_F(BuilderTest, FinishActionNeedsACallback) {
  FigureSpec spec = LinearFigure(1);
  spec.finishType = "RecordingFinishAction";
  Builder* figure = SpawnFigure(spec);
  // With an empty callback the action must not begin at all, since nobody would hear of its end;
  // the recorder's scene count stays 0.
  figure->ExecuteBlockFinishAction(false, {});
  Step(100);
  EXPECT_EQ(static_cast<RecordingFinishAction*>(figure->FinishAction())->scenes, 0);
  EXPECT_TRUE(figure->CanExecuteFinishAction(true, false));
  EXPECT_FALSE(figure->CanExecuteFinishAction(false, true));
}

}  // namespace
}  // namespace blockstest
