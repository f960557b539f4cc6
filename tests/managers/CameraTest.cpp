// The camera manager: one preset drives the rig at a time, and follow mode.
#include "engine/base/Log.h"
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

// Checks how the camera manager hands control from one preset to the next and how follow mode
// carries the look-at object along. The fake preset's overrides append its object's name and the
// action to a journal that the presets of one test share, so a test can compare the exact sequence
// of stops and starts across presets. The fixture loads a small play scene and supplies the
// manager, the controller and that journal.
class FakePreset : public VirtualCamFreeLookHandlerBase {
 public:
  // Of the two move overrides this one keeps the controller it was given, so a test can check what
  // the manager passed on.
  void BeginMoveCamera(ControllerCamera* c, bool instant) override {
    journal->push_back(object()->name() + (instant ? ".MoveInstant" : ".Move"));
    controller = c;
  }
  void BeginMoveCameraByDampen(ControllerCamera*, float) override { journal->push_back(object()->name() + ".Dampen"); }
  void BeginCameraRotation() override { journal->push_back(object()->name() + ".Rotate"); }
  void StopMoveCamera() override { journal->push_back(object()->name() + ".StopMove"); }
  void StopCamereaRotation() override { journal->push_back(object()->name() + ".StopRotation"); }
  // The overrides use this without a null check, so it has to be set before the manager gets the
  // preset; Preset() does that.
  std::vector<std::string>* journal = nullptr;
  ControllerCamera* controller = nullptr;
};

class CameraTest : public ManagersTest {
 protected:
  CameraTest() {
    // The play scene's camera: a rig, its look-at object and the controller over both.
    content.Write("Scenes/play", R"({"objects": [
      {"name": "Rig", "components": [{"type": "FreeLookRig"}]},
      {"name": "LookAt", "transform": {"position": [0, 3, 0]}},
      {"name": "Controller", "components": [{"type": "ControllerCamera",
        "_virtualCamera": {"ref": "Rig"}, "_virtualCameraLookAtObject": {"ref": "LookAt"}}]}]})");
    cameras = MakeHub()->VirtualCamera();
    // The scene file has to be written before this load, and the controller comes from the scene,
    // so it is looked up afterwards.
    engine->LoadSceneNow("play");
    controller = engine->FindObjectOfType<ControllerCamera>();
  }
  FakePreset* Preset(const std::string& name) {
    FakePreset* p = tb::SceneObject::Create(name)->AddComponent<FakePreset>();
    p->journal = &journal;
    return p;
  }

  VirtualCameraManager* cameras = nullptr;
  ControllerCamera* controller = nullptr;
  std::vector<std::string> journal;
};

TEST_F(CameraTest, TheControllerPointsTheRigAtItsLookAtObject) {
  ASSERT_NE(controller, nullptr);
  tb::Transform* lookAt = controller->LookAtObjectForVirtualCamera();
  ASSERT_NE(lookAt, nullptr);
  EXPECT_EQ(controller->VirtualCamera()->m_Follow.Get(), lookAt);
  EXPECT_EQ(controller->VirtualCamera()->m_LookAt.Get(), lookAt);
  EXPECT_EQ(controller->GetFollowingOffsetOfVirtualCamera(), tb::Vec3(0));
}

TEST_F(CameraTest, ANewMoveStopsThePresetThatStartedLast) {
  FakePreset* a = Preset("A");
  FakePreset* b = Preset("B");
  cameras->BeginNewCameraMove(a, controller, true);
  // Starting B first stops A's move and its rotation, although A never began a rotation.
  cameras->BeginNewCameraMove(b, controller, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.MoveInstant", "A.StopMove", "A.StopRotation", "B.Move"}));
  EXPECT_EQ(cameras->currentCameraHandler(), b);
  EXPECT_EQ(b->controller, controller);

  journal.clear();
  // A null controller still stops the running preset but starts nothing, so B remains the current
  // handler.
  cameras->BeginNewCameraMove(a, nullptr, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"B.StopMove", "B.StopRotation"})) << "A does not move";
  EXPECT_EQ(cameras->currentCameraHandler(), b);

  journal.clear();
  // B was stopped by the call before, but as the current handler it is stopped once more.
  cameras->BeginNewCameraRotation(a);
  cameras->BeginNewCameraMoveByDampen(b, controller, 0.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{"B.StopMove", "B.StopRotation", "A.Rotate", "A.StopMove",
                                               "A.StopRotation", "B.Dampen"}));

  tb::DestroyImmediate(b->object());  // a preset of a level that is gone
  journal.clear();
  // The current handler is gone by now, so the manager must notice this and start A without a stop
  // call.
  cameras->BeginNewCameraRotation(a);
  EXPECT_EQ(journal, std::vector<std::string>{"A.Rotate"});
}

TEST_F(CameraTest, FollowModeKeepsTheLookAtObjectsOffset) {
  tb::Transform* lookAt = controller->LookAtObjectForVirtualCamera();
  tb::Transform* runner = tb::SceneObject::Create("Runner")->transform();
  // The look-at object is at (0, 3, 0), so the offset to the runner is (-1, 3, 0); with the runner
  // at (1, 0, 5) that gives (0, 3, 5).
  runner->set_position({1, 0, 0});
  FakePreset* a = Preset("A");
  cameras->BeginNewCameraMove(a, controller, true);
  journal.clear();
  cameras->BeginFollowing(runner, controller);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.StopMove", "A.StopRotation"}));
  EXPECT_EQ(cameras->currentCameraHandler(), a) << "following keeps the current preset";
  runner->set_position({1, 0, 5});
  Step();
  EXPECT_EQ(lookAt->position(), tb::Vec3(0, 3, 5)) << "3 units above, moved with it";
  cameras->StopFollowing();
  runner->set_position({1, 0, 9});
  Step();
  EXPECT_EQ(lookAt->position(), tb::Vec3(0, 3, 5));

  cameras->BeginFollowing(runner, controller);
  // The followed object dies while follow mode is on: later frames must leave the look-at object
  // in place and log nothing.
  tb::DestroyImmediate(runner->object());
  tb::LogCapture log;
  Step(3);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(lookAt->position(), tb::Vec3(0, 3, 5));
  cameras->BeginFollowing(nullptr, controller);
  Step();
}

}  // namespace
}  // namespace managerstest
