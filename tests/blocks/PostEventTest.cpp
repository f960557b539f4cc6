// The post events of the build steps: camera moves (a restore with several,
// the instant form, the showroom), part moves and turns, visibility, the
// money printer's feed and cut, and the path mover with the racing car.
#include <cmath>

#include "blocks/QZBlockPartPrePostEventMoneyPrint.h"
#include "blocks/QZBlockPartPrePostEventMoveAlongPath.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FreeLookRig.h"
#include "level/VirtualCamFreeLookHandler.h"
#include "managers/ObjectPoolManager.h"
#include "managers/VirtualCameraManager.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using Builder = QZPfBlockBuilderBase;
using Kind = ResourceLoader::PrefabKind;

class PostEventTest : public BlocksTest {
 protected:
  // A figure of `steps` steps whose step i runs the events events[i] (named
  // objects under "Events", with their fields), and the scene objects given.
  Builder* SpawnWithEvents(int steps, std::vector<std::vector<std::pair<std::string, tb::Json>>> events,
                           tb::Json scene = tb::Json::array()) {
    FigureSpec spec = LinearFigure(steps);
    for (const auto& step : events) {
      spec.stepEvents.emplace_back();
      for (const auto& [name, fields] : step) {
        spec.stepEvents.back().push_back(name);
        spec.events.push_back(name);
        spec.eventFields[name] = fields;
      }
    }
    spec.scene = scene;
    return SpawnFigure(spec);
  }
  template <class T>
  T* Event(Builder* figure, const std::string& name) const {
    return figure->transform()->Find("Events/" + name)->GetComponent<T>();
  }
};

// ---- Camera ----

tb::Json Preset(const std::string& name, float duration, float height) {
  return Obj(name, {{{"type", "VirtualCamFreeLookHandler"},
                     {"_movingDuration", duration},
                     {"_middleRig", {{"height", height}, {"radius", 10}}}}});
}

tb::Json CameraEvent(const std::string& preset) {
  return {{"type", "QZBlockPartPrePostEventCamera"}, {"_cam", Ref("Presets/" + preset)}};
}

class CameraEventTest : public PostEventTest {
 protected:
  // The play scene's camera: a rig, its look-at object and the controller.
  void AddPlayCamera() {
    Spawn({{"name", "Controller"},
           {"components",
            {{{"type", "ControllerCamera"},
              {"_virtualCamera", {{"ref", "Controller/Rig"}}},
              {"_virtualCameraLookAtObject", {{"ref", "Controller/LookAt"}}}}}},
           {"children", {Obj("Rig", {{{"type", "FreeLookRig"}}}), Obj("LookAt")}}});
    rig = engine->FindObjectOfType<ControllerCamera>()->VirtualCamera();
  }
  Builder* SpawnThreeMoves() {
    return SpawnWithEvents(3,
                           {{{"CamA", CameraEvent("A")}}, {{"CamB", CameraEvent("B")}}, {{"CamC", CameraEvent("C")}}},
                           {Obj("Presets", {}, {Preset("A", 0.5f, 5), Preset("B", 0.5f, 6), Preset("C", 1.0f, 9)})});
  }
  VirtualCamFreeLookHandler* PresetOf(Builder* figure, const std::string& name) const {
    return figure->transform()->Find("Presets/" + name)->GetComponent<VirtualCamFreeLookHandler>();
  }
  float Height() const { return rig->m_Orbits.middle.m_Height; }
  tb::FreeLookRig* rig = nullptr;
};

// The build task rebuilds a saved figure step by step in the reveal's own
// form: every camera event starts its move, each stopping the one before,
// and the last one's move plays out over its duration.
TEST_F(CameraEventTest, RestoredFigureEndsAtItsLastStepsCamera) {
  AddPlayCamera();
  Builder* figure = SpawnThreeMoves();
  for (int i = 0; i < 3; ++i) figure->ShowNextBlockPart(false, true, false);
  VirtualCamFreeLookHandler* c = PresetOf(figure, "C");
  EXPECT_EQ(hub->VirtualCamera()->currentCameraHandler(), c);
  EXPECT_FALSE(PresetOf(figure, "A")->IsMoving());
  EXPECT_FALSE(PresetOf(figure, "B")->IsMoving());
  EXPECT_TRUE(c->IsMoving());
  Step(32);
  EXPECT_GT(Height(), 2.5f);
  EXPECT_LT(Height(), 9.0f);
  Step(33);
  EXPECT_FLOAT_EQ(Height(), 9.0f);
  EXPECT_FLOAT_EQ(PresetOf(figure, "A")->Duration(), 0.5f);
}

// The instant form moves the camera at once and leaves the preset's own
// duration alone: a later reveal to the same preset still blends.
TEST_F(CameraEventTest, InstantFormMovesAtOnceAndKeepsThePresetsDuration) {
  AddPlayCamera();
  Builder* figure = SpawnThreeMoves();
  figure->ShowBlockParts(1, false);
  EXPECT_FLOAT_EQ(Height(), 5.0f);
  VirtualCamFreeLookHandler* a = PresetOf(figure, "A");
  EXPECT_FALSE(a->IsMoving());
  EXPECT_FLOAT_EQ(a->Duration(), 0.5f);
  figure->ShowBlockParts(2, false);
  EXPECT_FLOAT_EQ(Height(), 6.0f);
  figure->ShowBlockParts(0, false);
  figure->ShowNextBlockPart(false, true, false);  // step 1 again, in the reveal's form
  EXPECT_TRUE(a->IsMoving());
  EXPECT_FLOAT_EQ(Height(), 6.0f);
  Step(16);
  EXPECT_GT(Height(), 5.0f);
  EXPECT_LT(Height(), 6.0f);
}

TEST_F(CameraEventTest, OutsideThePlaySceneNothingMoves) {
  Builder* figure = SpawnThreeMoves();
  figure->ShowBlockParts(-1, true);
  for (int i = 0; i < 3; ++i) figure->ShowNextBlockPart(false, true, false);
  EXPECT_EQ(hub->VirtualCamera()->currentCameraHandler(), nullptr);
  EXPECT_FALSE(PresetOf(figure, "C")->IsMoving());
}

// ---- Transform and visibility ----

struct TransformCase {
  const char* label;
  tb::Json fields;
  tb::Vec3 startEuler, startPosition;
  float duration;
  bool instantly;
  tb::Vec3 endEuler, endPosition;
};

class TransformEventTest : public PostEventTest, public ::testing::WithParamInterface<TransformCase> {};

// A run ends at its target; a repeat, even one that cuts into a running
// move, ends at the same place.
TEST_P(TransformEventTest, ReachesItsTargetAndARepeatEndsThere) {
  const TransformCase& c = GetParam();
  tb::Json fields = c.fields;
  fields["type"] = "QZBlockPartPrePostEventTransform";
  fields["_transform"] = Ref("Thing");
  Builder* figure = SpawnWithEvents(1, {{{"Move", fields}}}, {Obj("Thing")});
  tb::Transform* thing = figure->transform()->Find("Thing");
  thing->set_localEulerAngles(c.startEuler);
  thing->set_localPosition(c.startPosition);
  auto* event = Event<QZBlockPartPrePostEventBase>(figure, "Move");
  auto check = [&](const char* when) {
    EXPECT_LT(tb::Angle(thing->localRotation(), tb::EulerToQuat(c.endEuler)), 1e-2f) << when;
    EXPECT_NEAR(tb::Distance(thing->localPosition(), c.endPosition), 0.0f, 1e-4f) << when;
  };
  event->ExecutePostEvent(figure, c.instantly);
  if (c.instantly || c.duration <= 0.0f) check("at once");
  Step(static_cast<int>(std::ceil(c.duration * 64)) + 1);
  check("after the run");
  event->ExecutePostEvent(figure, false);
  Step(static_cast<int>(std::ceil(c.duration * 32)));
  event->ExecutePostEvent(figure, c.instantly);  // into the repeat's own move
  Step(static_cast<int>(std::ceil(c.duration * 64)) + 1);
  check("after the repeats");
}

INSTANTIATE_TEST_SUITE_P(
    PostEvent, TransformEventTest,
    ::testing::Values(
        TransformCase{"TurnByOffset",
                      {{"_rotationEnable", true}, {"_rotationDuration", 0.5}, {"_rotationOffset", {0, 90, 0}}},
                      {0, 30, 0},
                      {0, 0, 0},
                      0.5f,
                      false,
                      {0, 120, 0},
                      {0, 0, 0}},
        TransformCase{"TurnByOffsetInstantly",
                      {{"_rotationEnable", true}, {"_rotationDuration", 0.5}, {"_rotationOffset", {0, 90, 0}}},
                      {0, 30, 0},
                      {0, 0, 0},
                      0.5f,
                      true,
                      {0, 120, 0},
                      {0, 0, 0}},
        TransformCase{"TurnToAngles",
                      {{"_rotationEnable", true}, {"_rotationUseOffset", false}, {"_rotationOffset", {0, 45, 0}}},
                      {0, 30, 0},
                      {0, 0, 0},
                      0.0f,
                      false,
                      {0, 45, 0},
                      {0, 0, 0}},
        TransformCase{"SlideByOffset",
                      {{"_moveEnable", true}, {"_moveDuration", 1.0}, {"_moveToOffset", {0, 2, 0}}},
                      {0, 0, 0},
                      {1, 0, 0},
                      1.0f,
                      false,
                      {0, 0, 0},
                      {1, 2, 0}},
        TransformCase{"SlideToAndTurn",
                      {{"_moveEnable", true},
                       {"_moveUseOffset", false},
                       {"_moveDuration", 0.25},
                       {"_moveToOffset", {3, 0, 0}},
                       {"_rotationEnable", true},
                       {"_rotationDuration", 0.25},
                       {"_rotationOffset", {0, 0, 30}}},
                      {0, 0, 0},
                      {1, 0, 0},
                      0.25f,
                      false,
                      {0, 0, 30},
                      {3, 0, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

// Two steps moving one object by an offset each, restored in one frame:
// the second goes on from where the first is headed.
TEST_F(PostEventTest, OffsetsOfTwoStepsOnOneObjectAddUp) {
  auto slide = [](float duration) {
    return tb::Json{{"type", "QZBlockPartPrePostEventTransform"},
                    {"_transform", Ref("Thing")},
                    {"_moveEnable", true},
                    {"_moveDuration", duration},
                    {"_moveToOffset", {0, 1, 0}}};
  };
  Builder* figure = SpawnWithEvents(2, {{{"Up1", slide(0.5f)}}, {{"Up2", slide(0.5f)}}}, {Obj("Thing")});
  figure->ShowNextBlockPart(false, true, false);
  figure->ShowNextBlockPart(false, true, false);
  Step(40);
  EXPECT_NEAR(figure->transform()->Find("Thing")->localPosition().y, 2.0f, 1e-4f);
  figure->ShowBlockParts(2, false);  // and restored again
  EXPECT_NEAR(figure->transform()->Find("Thing")->localPosition().y, 2.0f, 1e-4f);
}

TEST_F(PostEventTest, VisibilityShowsThenHides) {
  tb::Json fields = {{"type", "QZBlockPartPrePostEventVisibility"},
                     {"_visibleShow", {Ref("A"), nullptr, Ref("Both")}},
                     {"_visibleHide", {Ref("B"), Ref("Both")}}};
  tb::Json a = Obj("A"), both = Obj("Both");
  a["active"] = false;
  both["active"] = false;
  Builder* figure = SpawnWithEvents(1, {{{"Swap", fields}}}, {a, Obj("B"), both});
  figure->ShowNextBlockPart(false, true, false);
  auto shown = [&](const char* n) { return figure->transform()->Find(n)->object()->activeSelf(); };
  EXPECT_TRUE(shown("A"));
  EXPECT_FALSE(shown("B"));
  EXPECT_FALSE(shown("Both"));
}

// ---- Money printer ----

class PrinterTest : public PostEventTest {
 protected:
  void SetUp() override {
    tb::Json fields = {{"type", "QZBlockPartPrePostEventMoneyPrint"},
                       {"_partPaperToRoll", Ref("Roll")},
                       {"_moveDirection", Ref("Throw")},
                       {"_animEventReceiver", Ref("Relay")}};
    tb::Json roll = Obj("Roll", {{{"type", "QZBlockPartBase"}}});
    figure =
        SpawnWithEvents(1, {{{"Printer", fields}}},
                        {roll, Obj("Throw", {}, {}, {0, 0, 10}), Obj("Relay", {{{"type", "FakeAnimationRelay"}}})});
    printer = Event<QZBlockPartPrePostEventMoneyPrint>(figure, "Printer");
    relay = figure->transform()->Find("Relay")->GetComponent<FakeAnimationRelay>();
    roll_ = figure->transform()->Find("Roll");
  }
  int Sounds(const char* clip) { return Audio().Count(tb::AudioEvent::Kind::Play, clip); }
  int Feed() const { return static_cast<int>(printer->PaperPieces().size()); }
  int Cut() const { return static_cast<int>(printer->PaperSliced().size()); }
  float Depth(int i) const { return printer->PaperPieces()[i]->transform()->localScale().z; }
  float Along(int i) const { return printer->PaperPieces()[i]->transform()->localPosition().z; }

  Builder* figure = nullptr;
  QZBlockPartPrePostEventMoneyPrint* printer = nullptr;
  FakeAnimationRelay* relay = nullptr;
  tb::Transform* roll_ = nullptr;
};

TEST_F(PrinterTest, FeedAndCut) {
  relay->Fire();  // before the event: nothing
  EXPECT_FALSE(roll_->object()->activeSelf());
  EXPECT_EQ(Sounds("Pressed"), 0);
  EXPECT_EQ(Feed(), 0);
  figure->ShowNextBlockPart(false, true, false);
  EXPECT_TRUE(roll_->object()->activeSelf());
  EXPECT_EQ(Sounds("PaperRoll"), 1);
  Step(64);  // the roll's start delay
  relay->Fire();
  ASSERT_EQ(Feed(), 1);
  EXPECT_EQ(Depth(0), 0.0f);
  Step(32);
  EXPECT_NEAR(Depth(0), 0.5f, 1e-4f);
  Step(32);
  // Presses 2 to 5 fill the feed; each older sheet slides on a length.
  struct Row {
    int press, feed, cut;
  };
  tb::Handle<QZPfBlockPartMoneyPrinterPaperPiece> firstCut;
  for (const Row& r :
       {Row{2, 2, 0}, Row{3, 3, 0}, Row{4, 4, 0}, Row{5, 5, 0}, Row{6, 5, 1}, Row{15, 5, 10}, Row{16, 5, 10}}) {
    for (int p = Sounds("Pressed") + 1; p <= r.press; ++p) {
      relay->Fire();
      Step(64);
    }
    EXPECT_EQ(Feed(), r.feed) << r.press;
    EXPECT_EQ(Cut(), r.cut) << r.press;
    if (r.press == 6) firstCut = printer->PaperSliced().front();
  }
  // A press prints the sheet then second; the new sheet pushes it to third.
  EXPECT_FALSE(printer->PaperPieces()[0]->IsPrinted());
  EXPECT_FALSE(printer->PaperPieces()[1]->IsPrinted());
  EXPECT_TRUE(printer->PaperPieces()[2]->IsPrinted());
  for (int i = 1; i < 5; ++i) EXPECT_NEAR(Along(i), 4.0f * i, 1e-3f) << i;  // t = 1 a period after the press
  // The eleventh cut sent the first back, and the press took it out again
  // as the new sheet; the cut ones fall under physics.
  EXPECT_EQ(printer->PaperPieces()[0], firstCut);
  EXPECT_TRUE(firstCut->Body()->isKinematic);
  const tb::Rigidbody* cut = printer->PaperSliced().back()->Body();
  ASSERT_NE(cut, nullptr);
  EXPECT_FALSE(cut->isKinematic);
  EXPECT_GT(tb::Magnitude(cut->velocity), 0.0f);
}

TEST_F(PrinterTest, SpeedZeroHoldsTheFeedAndTheDelay) {
  figure->ShowNextBlockPart(false, true, false);
  figure->SetAnimationSpeed(0.0f);
  Step(128);
  relay->Fire();
  Step(64);
  EXPECT_EQ(Depth(0), 0.0f);  // the delay has not run down either
  figure->SetAnimationSpeed(1.0f);
  Step(63);
  EXPECT_EQ(Depth(0), 0.0f);
  Step(2);
  EXPECT_GT(Depth(0), 0.9f);
}

TEST_F(PrinterTest, CleanupThenAPressStartsANewFeed) {
  figure->ShowNextBlockPart(false, true, false);
  for (int i = 0; i < 7; ++i) {
    relay->Fire();
    Step(64);
  }
  figure->Cleanup();
  EXPECT_EQ(Feed(), 0);
  EXPECT_EQ(Cut(), 0);
  EXPECT_EQ(Pool().IdleCount(Kind::QZPfBlockPartMoneyPrinterPaperPiece), 7);
  EXPECT_TRUE(roll_->object()->activeSelf());
  relay->Fire();
  EXPECT_EQ(Feed(), 1);
  EXPECT_EQ(Depth(0), 0.0f);
}

// ---- Path mover and racing car ----

class PathTest : public PostEventTest {
 protected:
  // Along x from 0 to 10 (open; the loop rule carries on from the start).
  Builder* SpawnMover(const std::string& type, float speed, bool withEffectPoint = true) {
    tb::Json fields = {
        {"type", type}, {"_transform", Ref("Car")}, {"_pathMoveSpeed", speed}, {"_pathPath", Ref("Track")}};
    if (withEffectPoint && type.ends_with("RacingCar")) fields["_posEffect"] = Ref("Car");
    figure = SpawnWithEvents(
        1, {{{"Drive", fields}}},
        {Obj("Track", {{{"type", "PathCreator"}, {"anchors", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}}}}), Obj("Car")});
    mover = Event<QZBlockPartPrePostEventMoveAlongPath>(figure, "Drive");
    car = figure->transform()->Find("Car");
    return figure;
  }
  int LapEffects() const { return FakeEffect::Count(10228); }
  int LapSounds() { return Audio().Count(tb::AudioEvent::Kind::Play, "ShootCar"); }

  Builder* figure = nullptr;
  QZBlockPartPrePostEventMoveAlongPath* mover = nullptr;
  tb::Transform* car = nullptr;
};

TEST_F(PathTest, MovesAtItsSpeedAndWrapsPastTheEnd) {
  SpawnMover("QZBlockPartPrePostEventMoveAlongPath", 10);
  figure->ShowNextBlockPart(false, true, false);
  EXPECT_TRUE(mover->IsMoving());
  Step(32);
  EXPECT_NEAR(car->position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(tb::Angle(car->rotation(), tb::LookRotation(tb::Vec3(1, 0, 0))), 0.0f, 0.1f);
  figure->ShowBlockParts(1, false);  // a restore after the reveal: no second move
  Step(45);                          // 1.203 s in: past the end, 2.03 along again
  EXPECT_NEAR(car->position().x, 2.03f, 0.01f);
  EXPECT_LT(mover->Distance(), 10.0f);
}

TEST_F(PathTest, DistanceStaysWithinOneLap) {
  SpawnMover("QZBlockPartPrePostEventMoveAlongPath", 1000);
  figure->ShowNextBlockPart(false, true, false);
  Step(1000);  // 15625 units, 1562 laps
  EXPECT_GE(mover->Distance(), 0.0f);
  EXPECT_LT(mover->Distance(), 10.0f);
  EXPECT_NEAR(mover->Distance(), std::fmod(15625.0, 10.0), 0.05);
}

TEST_F(PathTest, RacingCarFiresAtTheStartAndOnEachLap) {
  SpawnMover("QZBlockPartPrePostEventMoveAlongPathRacingCar", 10);
  figure->ShowNextBlockPart(false, true, false);
  EXPECT_EQ(LapEffects(), 1);
  EXPECT_EQ(LapSounds(), 1);
  Step(160);  // 2.5 s: two laps ended
  EXPECT_EQ(LapEffects(), 3);
  EXPECT_EQ(LapSounds(), 3);
  figure->SetAnimationSpeed(0.0f);  // standing still: the time along the path stays, no lap
  const tb::Vec3 at = car->position();
  Step(200);
  EXPECT_EQ(car->position(), at);
  EXPECT_EQ(LapEffects(), 3);
}

TEST_F(PathTest, RacingCarWithoutAnEffectPointOnlySounds) {
  SpawnMover("QZBlockPartPrePostEventMoveAlongPathRacingCar", 10, false);
  figure->ShowNextBlockPart(false, true, false);
  Step(70);
  EXPECT_EQ(LapEffects(), 0);
  EXPECT_EQ(LapSounds(), 2);
}

}  // namespace
}  // namespace blockstest
