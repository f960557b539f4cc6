// Fixture of the window, popup and tutorial tests: the game's content and hub on an
// engine that checks its invariants every frame, a data folder and UTC clock
// of the test's own, frame stepping at 1/64 s, and taps on buttons by the
// pointer at their screen positions (on an overlay canvas a UI element's
// world position is its position in pixels).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameState.h"
#include "managers/Managers.h"
#include "managers/ObjectPoolManager.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace popuptest {

inline constexpr double kFrame = 1.0 / 64.0;

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine = std::make_unique<tb::testing::CheckedEngine>(config);
    GameState::gameState = GameState::State::Playing;
    tb::SceneObject* hubObject = engine->Instantiate("Prefabs/Managers");
    hub = hubObject ? hubObject->GetComponent<Managers>() : nullptr;
    EXPECT_NE(hub, nullptr);
    tb::SceneObject::Create("EventSystem")->AddComponent<tb::EventSystem>();
  }
  ~PopupTest() override {
    engine.reset();
    templates_.clear();
  }

  void Step(int frames = 1, double dt = kFrame) { engine->StepFrames(frames, dt); }
  // Steps until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, double dt = kFrame) { Step(static_cast<int>(seconds / dt + 0.5), dt); }
  ObjectPoolManager& Pool() { return *hub->ObjectPool(); }
  tb::InputSystem& Input() { return engine->System<tb::InputSystem>(); }

  // A press and a release of the pointer over the button's centre, one frame each.
  void Tap(const tb::Button* button) {
    const tb::Vec3 at = button->transform()->position();
    Input().Tap(tb::Vec2(at.x, at.y));
    Step(2);
  }

  // Parses a template and instantiates it; null (a test failure) on a parse error.
  tb::SceneObject* Spawn(const tb::Json& templateJson, tb::SceneObject* parent = nullptr) {
    std::string error;
    auto tree = engine->resources().Parse(templateJson.dump(), "test template", error);
    EXPECT_TRUE(tree) << error;
    if (!tree) return nullptr;
    tb::SceneObject* live = engine->Instantiate(*tree, parent);
    templates_.push_back(std::move(tree));
    return live;
  }
  // A main camera at `position` looking along +z.
  tb::Camera* MakeCamera(const tb::Vec3& position = tb::Vec3(0, 0, -10)) {
    tb::SceneObject* o = tb::SceneObject::Create("Main Camera");
    o->set_tag(tb::Camera::kMainCameraTag);
    o->transform()->set_position(position);
    return o->AddComponent<tb::Camera>();
  }

  archivetest::ArchiveEnvironment data;
  std::unique_ptr<tb::testing::CheckedEngine> engine;
  Managers* hub = nullptr;

 private:
  std::vector<std::unique_ptr<tb::SceneObject>> templates_;
};

}  // namespace popuptest
