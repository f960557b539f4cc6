// One frame of the play field's blocks: a figure of 25 revealed parts with
// its ticker running and a full merge board with its drag handler on,
// idle, and while the last step's three parts drop in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "blocks/QZPfBlockBuilderBase.h"
#include "blocks/QZPfMergeBoard.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "managers/Managers.h"

namespace {

constexpr int kParts = 25;
// Must agree with kParts: 22 × 1 + 3 = 25. With other numbers the steps would name parts that do
// not exist or leave some out.
constexpr int kSteps = 23;  // 22 of one part, the last of three

// Lays the parts out in rows of five: i = 7 gives column 2 and row 1, so the position is (0.6,
// 0.4, 0). The division i / 5 is meant to be a whole one.
tb::Json Part(const std::string& name, int i) {
  return {{"name", name},
          {"transform", {{"position", {0.3 * (i % 5), 0.4 * (i / 5), 0}}}},
          {"components",
           {{{"type", "MeshFilter"}, {"mesh", {{"asset", "Meshes/Cube"}}}},
            {{"type", "MeshRenderer"}, {"materials", {{{"asset", "Materials/ToyBrown"}}}}},
            {{"type", "MeshOutline"}, {"enabled", false}},
            {{"type", "BoxCollider"}},
            {{"type", "Rigidbody"}, {"isKinematic", true}},
            {{"type", "QZBlockPartBase"}}}}};
}

// Builds the figure as prefab text, so that it goes through the same parser and component set-up
// as content and needs no file of its own.
std::string FigureText() {
  tb::Json anim = tb::Json::array(), steps = tb::Json::array();
  for (int i = 0; i < kParts; ++i) anim.push_back(Part("P" + std::to_string(i), i));
  // The part index i runs on across the steps: step 0 takes P0, step 21 takes P21, and step 22,
  // where s + 1 equals kSteps, takes P22, P23 and P24.
  for (int s = 0, i = 0; s < kSteps; ++s) {
    tb::Json slots = tb::Json::array();
    for (int n = s + 1 < kSteps ? 1 : 3; n > 0; --n, ++i)
      slots.push_back({{"BlockPart", {{"ref", "Fig/Pivot/Anim/P" + std::to_string(i)}}}});
    steps.push_back({{"BlockParts", slots}});
  }
  // Paths start at the figure's root, so they must follow the names in the children tree below;
  // renaming a node there breaks its reference.
  auto ref = [](const char* path) { return tb::Json{{"ref", std::string("Fig/") + path}}; };
  // Anim and NoAnim get the same 25 parts under the same names; the steps refer to those under
  // Anim.
  tb::Json figure = {
      {"name", "Fig"},
      {"components",
       {{{"type", "QZPfBlockBuilderBase"},
         {"_pivotRotator", ref("Pivot")},
         {"_centerOfSubSet", ref("Pivot")},
         {"_blockType", 701},
         {"_rootBasePart", ref("Pivot/Base")},
         {"_rootForAnim", ref("Pivot/Anim")},
         {"_rootForNoAnim", ref("Pivot/NoAnim")},
         {"_posLever", ref("Pivot")},
         {"_blocks", steps}},
        {{"type", "QZPfBlockBuilderMoneyEvent"}},
        {{"type", "QZBlockPartGoal"}},
        {{"type", "QZBlockFinishActionBase"}}}},
      {"children",
       {{{"name", "Pivot"},
         {"children",
          {{{"name", "Base"}, {"children", tb::Json::array({Part("Stand", 0)})}},
           {{"name", "Anim"}, {"children", anim}},
           {{"name", "NoAnim"}, {"children", anim}}}}}}}};
  return figure.dump();
}

// Owns the engine, the parsed figure and the data folder. The two public pointers refer to
// components of objects instantiated in the engine, so they must not be used once it is reset.
class PlayField {
 public:
  PlayField() : folder_(std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(folder_);
    // Set before the engine is made, so that the run keeps its saves out of the real data folder.
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    engine_->Instantiate("Prefabs/Managers");
    tb::SceneObject* cam = tb::SceneObject::Create("Main Camera");
    cam->set_tag(tb::Camera::kMainCameraTag);
    cam->transform()->set_position(tb::Vec3(0, 8, -8));
    cam->transform()->set_localEulerAngles(tb::Vec3(45, 0, 0));
    cam->AddComponent<tb::Camera>();
    std::string error;
    template_ = engine_->resources().Parse(FigureText(), "bench figure", error);
    figure = engine_->Instantiate(*template_)->GetComponent<QZPfBlockBuilderBase>();
    board = engine_->Instantiate("Prefabs/Element/QZPfMergeBoard")->GetComponent<QZPfMergeBoard>();
    for (int id = 0; id < 4; ++id) board->SetBlockPiece(id, DescriptorElement::QZBlockPieceType::Level3, false);
    board->EnableMerge(true);
    figure->ShowBlockParts(-1, false);
    figure->StartMoneyGenerateEvent();
    // Two frames run before the measuring starts, so first-frame work stays out of the timings.
    engine_->StepFrames(2, 1.0 / 60);
  }
  ~PlayField() {
    // The engine goes first, while the template and the folder still exist; the folder is deleted
    // last, when nothing in the engine can write to it.
    engine_.reset();
    template_.reset();
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  void Frame() { engine_->Step(1.0 / 60); }

  QZPfBlockBuilderBase* figure = nullptr;
  QZPfMergeBoard* board = nullptr;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
  std::unique_ptr<tb::SceneObject> template_;
};

void BM_BlocksFrameIdle(benchmark::State& state) {
  PlayField field;
  for (auto _ : state) field.Frame();
}
BENCHMARK(BM_BlocksFrameIdle);

// The last step drops in again and again: three copies falling, their
// effects and sounds, the step's wait.
void BM_BlocksFrameDropIn(benchmark::State& state) {
  PlayField field;
  int frame = 0;
  for (auto _ : state) {
    // Restarts the drop at frames 0, 60, 120 and so on, once per second of game time. The timer is
    // paused because only the falling is to be measured, not the resetting.
    if (frame++ % 60 == 0) {
      state.PauseTiming();
      // Step indexes start at 0, so kSteps - 1 = 22 is the three-part step; this call sets the
      // figure back so that the next one drops that step in again.
      field.figure->ShowBlockParts(kSteps - 1, false);
      field.figure->ShowNextBlockPart(false, false, false);
      state.ResumeTiming();
    }
    field.Frame();
  }
}
BENCHMARK(BM_BlocksFrameDropIn);

}  // namespace
