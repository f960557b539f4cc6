// Camera presets on a rig: at once, timed and dampened moves, the idle orbit,
// the clamps, Lerp, and the angle changer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "foundation/TagName.h"
#include "level/ControllerGame.h"
#include "level/QZPfVirtualCameraAngleChanger.h"
#include "level/VirtualCamFreeLookHandler.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using Orbit = tb::FreeLookOrbit;

// The parameter is a frame length in seconds. GetParam has a value only inside TEST_P bodies; the
// TEST_F cases share this fixture but must not call it.
class CameraPresetTest : public LevelTest, public ::testing::WithParamInterface<double> {
 protected:
  // The play scene's controller object: light, camera controller, rig, look-at object.
  CameraPresetTest() : LevelTest(ScriptedContent()) {
    // The refs are paths from the root object's name, so renaming "Controller" or a child means
    // changing the matching ref too.
    tb::SceneObject* o = Spawn({{"name", "Controller"},
                                {"components",
                                 {{{"type", "ControllerCamera"},
                                   {"_virtualCamera", {{"ref", "Controller/Rig"}}},
                                   {"_virtualCameraLookAtObject", {{"ref", "Controller/LookAt"}}}},
                                  {{"type", "ControllerGame"}, {"_directionalLight", {{"ref", "Controller/Light"}}}}}},
                                {"children",
                                 {{{"name", "Rig"}, {"components", {{{"type", "FreeLookRig"}}}}},
                                  {{"name", "LookAt"}},
                                  {{"name", "Light"}, {"components", {{{"type", "Light"}}}}}}}});
    camera = o->GetComponent<ControllerCamera>();
    rig = camera->VirtualCamera();
  }
  // Targets are chosen to differ from a freshly spawned rig, which the tests expect to start below
  // 90 on the horizontal axis. Each call makes its own scene object, so a test can hold several
  // presets at once.
  VirtualCamFreeLookHandler* MakePreset(float duration) {
    auto* preset = tb::SceneObject::Create("Preset")->AddComponent<VirtualCamFreeLookHandler>();
    preset->set_Duration(duration);
    preset->set_XAxisValue(90);
    preset->set_YAxisValue(1);
    preset->set_TopRig({20, 30});
    preset->set_MiddleRig({10, 20});
    preset->set_BottomRig({2, 8});
    preset->set_LookAtObjectPosition({1, 2, 3});
    preset->set_LookAtObjectRotation({0, 45, 0});
    return preset;
  }
  // Samples one field of each orbit rather than both, and only the yaw of the look-at rotation.
  // The angle gets a tolerance, while the axes and radii must match to within float rounding, so a
  // move that stops merely close to its target fails here.
  void ExpectAtTargets(const VirtualCamFreeLookHandler& p) const {
    EXPECT_FLOAT_EQ(rig->m_XAxis.Value, p.XAxisValue());
    EXPECT_FLOAT_EQ(rig->m_YAxis.Value, p.YAxisValue());
    EXPECT_FLOAT_EQ(rig->m_Orbits.top.m_Radius, p.TopRig().m_Radius);
    EXPECT_FLOAT_EQ(rig->m_Orbits.middle.m_Height, p.MiddleRig().m_Height);
    EXPECT_FLOAT_EQ(rig->m_Orbits.bottom.m_Radius, p.BottomRig().m_Radius);
    EXPECT_EQ(camera->LookAtObjectForVirtualCamera()->position(), p.LookAtObjectPosition());
    EXPECT_NEAR(camera->LookAtObjectForVirtualCamera()->localEulerAngles().y, p.LookAtObjectRotation().y, 1e-3f);
  }
  ControllerCamera* camera = nullptr;
  tb::FreeLookRig* rig = nullptr;
};

// The false argument asks for a blend; with no duration the values must be on the rig before any
// frame has run, hence no Step.
TEST_F(CameraPresetTest, ADurationOfZeroAppliesAtOnceEvenForABlend) {
  VirtualCamFreeLookHandler* preset = MakePreset(0);
  preset->BeginMoveCamera(camera, false);
  EXPECT_FALSE(preset->IsMoving());
  ExpectAtTargets(*preset);
}

TEST_F(CameraPresetTest, TheVerticalAxisClampsToZeroOne) {
  VirtualCamFreeLookHandler* preset = MakePreset(0);
  // Only the first element spells out std::pair: the list's type is deduced from it, and the bare
  // braces after it convert to that type.
  for (const auto& [in, stored] : {std::pair{1.4f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
    preset->set_YAxisValue(in);
    EXPECT_FLOAT_EQ(preset->YAxisValue(), stored);
  }
}

TEST_P(CameraPresetTest, ATimedBlendEndsOnTheFirstFrameItsDurationHasPassed) {
  const float dt = static_cast<float>(GetParam());
  int frames = 0;
  // Counts frames by adding dt in float instead of dividing, so rounding is included. With dt at
  // 1/64 the sum is exact and reaches 0.75 after 48 frames; 1/60 has no exact float, so the count
  // could differ from 45.
  for (float t = 0; t < 0.75f; t += dt) ++frames;
  VirtualCamFreeLookHandler* preset = MakePreset(0.75f);
  preset->BeginMoveCamera(camera, false);
  // One frame short of the count, the summed time is still below 0.75, so the blend must be
  // running.
  Step(frames - 1, GetParam());
  EXPECT_TRUE(preset->IsMoving());
  EXPECT_LT(rig->m_XAxis.Value, 90.0f);
  Step(1, GetParam());
  EXPECT_FALSE(preset->IsMoving());
  ExpectAtTargets(*preset);
}

// The generator tells just two values apart. A third would also be named At64, and googletest
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Camera, CameraPresetTest, ::testing::Values(kFrame60, kFrame64),
                         [](const auto& info) { return info.param == kFrame60 ? "At60" : "At64"; });

TEST_F(CameraPresetTest, ADurationSetToZeroDuringABlendEndsIt) {
  VirtualCamFreeLookHandler* preset = MakePreset(0.75f);
  preset->BeginMoveCamera(camera, false);
  Step(2);
  // From here elapsed time over duration would be a division by zero; the NaN check below names
  // that failure directly.
  preset->set_Duration(0);
  Step(1);
  EXPECT_FALSE(preset->IsMoving());
  ExpectAtTargets(*preset);
  EXPECT_FALSE(std::isnan(rig->m_YAxis.Value));
}

TEST_F(CameraPresetTest, TheIdleOrbitKeepsTheBlendOffTheHorizontalAxis) {
  VirtualCamFreeLookHandler* preset = MakePreset(0.5f);
  preset->BeginMoveCamera(camera, false);
  // The orbit starts after the move because the blend is what gives this preset a rig to turn. The
  // orbit then owns the horizontal axis: it ends at 30, not at the preset's 90, while the vertical
  // axis still blends to 1.
  preset->BeginCameraRotation();
  Step(64);  // one second: the blend is over, the orbit turned 30 degrees
  EXPECT_FALSE(preset->IsMoving());
  EXPECT_FLOAT_EQ(rig->m_XAxis.Value, 30.0f);
  EXPECT_FLOAT_EQ(rig->m_YAxis.Value, 1.0f);

  // A preset only ever applied at once has no rig to turn.
  VirtualCamFreeLookHandler* instant = MakePreset(0);
  instant->BeginMoveCamera(camera, true);
  // Without this stop the first preset would go on turning the rig, and the 90 just applied by the
  // instant one would not hold.
  preset->StopCamereaRotation();
  instant->BeginCameraRotation();
  Step(64);
  EXPECT_FLOAT_EQ(rig->m_XAxis.Value, 90.0f);
}

TEST_F(CameraPresetTest, ADampenedMoveEndsWhenEveryValueHasArrived) {
  VirtualCamFreeLookHandler* preset = MakePreset(0.75f);
  // This value and the look-at rotation start at their targets while the horizontal axis still has
  // 90 degrees to go, so values that have arrived early must not end the move.
  rig->m_YAxis.Value = 1.0f;  // already at its target
  camera->LookAtObjectForVirtualCamera()->set_localEulerAngles({0, 45, 0});
  preset->BeginMoveCameraByDampen(camera, 5);
  Step(1);
  EXPECT_TRUE(preset->IsMoving());
  EXPECT_GT(rig->m_XAxis.Value, 0.0f);
  EXPECT_LT(rig->m_XAxis.Value, 90.0f);
  int frames = 1;
  // The cap turns a move that never settles into a failed expectation instead of a hang.
  while (preset->IsMoving() && frames < 1000) {
    Step(1);
    ++frames;
  }
  EXPECT_LT(frames, 1000);
  ExpectAtTargets(*preset);
}

TEST_F(CameraPresetTest, LerpChangesOnlyTheOverriddenValues) {
  VirtualCamFreeLookHandler* a = MakePreset(0);
  VirtualCamFreeLookHandler* b = MakePreset(0);
  b->set_XAxisValue(190);
  b->set_MiddleRig({30, 40});
  VirtualCamFreeLookHandler* mid = MakePreset(0);
  mid->set_OverrideMiddleRig(false);
  mid->Lerp(*a, *b, 0.5f);
  // Halfway from 90 to 190. The middle height would likewise have become 20, between 10 and 30,
  // had its override been left on.
  EXPECT_FLOAT_EQ(mid->XAxisValue(), 140.0f);
  EXPECT_FLOAT_EQ(mid->MiddleRig().m_Height, 10.0f);  // not overridden: unchanged
  // Unclamped, a factor of 7 would extrapolate to 790.
  mid->Lerp(*a, *b, 7.0f);                            // clamped to 1
  EXPECT_FLOAT_EQ(mid->XAxisValue(), 190.0f);
}

TEST_F(CameraPresetTest, TheAngleChangerPlaysItsPresetsOnceForThePlayer) {
  auto preset = [](const char* name, float x) {
    return tb::Json{
        {"name", name},
        {"components", {{{"type", "VirtualCamFreeLookHandler"}, {"_movingDuration", 0.5}, {"_xAxisValue", x}}}}};
  };
  tb::SceneObject* zone = Spawn({{"name", "Zone"},
                                 {"components",
                                  {{{"type", "QZPfVirtualCameraAngleChanger"},
                                    {"_timeGap", 0.25},
                                    {"_virtualCamHandler", {{{"ref", "Zone/First"}}, {{"ref", "Zone/Second"}}}}}}},
                                 {"children", {preset("First", 90), preset("Second", -45)}}});
  auto* changer = zone->GetComponent<QZPfVirtualCameraAngleChanger>();
  VirtualCameraManager* cameras = hub->VirtualCamera();
  tb::SceneObject* other = tb::SceneObject::Create("Other");
  tb::Collider& touch = *other->AddComponent<tb::BoxCollider>();

  // The object has no player tag yet, so this touch must neither start the presets nor use up the
  // single trigger.
  changer->OnTriggerEnter(touch);
  EXPECT_FALSE(changer->IsTriggered());
  other->set_tag(std::string(TagName::TagPlayer));
  changer->OnTriggerEnter(touch);
  EXPECT_TRUE(changer->IsTriggered());
  // No frame has run since the touch, so the first preset must become current within the trigger
  // call itself.
  EXPECT_EQ(cameras->currentCameraHandler()->object()->name(), "First");
  Step(47);  // 0.734 s: the first preset's 0.5 s and the gap of 0.25 s are not over
  EXPECT_EQ(cameras->currentCameraHandler()->object()->name(), "First");
  EXPECT_FLOAT_EQ(rig->m_XAxis.Value, 90.0f);
  // Frame 48 brings the time to exactly 0.75 s, the blend plus the gap, and the second preset
  // takes over.
  Step(1);
  EXPECT_EQ(cameras->currentCameraHandler()->object()->name(), "Second");
  Step(64);
  EXPECT_FLOAT_EQ(rig->m_XAxis.Value, -45.0f);
  // A replay would start the first preset again and pull the axis from -45 towards 90, which two
  // frames are enough to show.
  changer->OnTriggerEnter(touch);  // fires once per lifetime
  Step(2);
  EXPECT_FLOAT_EQ(rig->m_XAxis.Value, -45.0f);
}

}  // namespace
}  // namespace leveltest
