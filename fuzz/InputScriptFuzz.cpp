// The input is an input script. It either parses into bounded, ordered actions
// that play through the input system, or is refused with "file:line: message"
// in printable ASCII.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool Finite(tb::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tb::Engine* engine = [] {
    fuzz::SilenceLog();
    return new tb::Engine();
  }();
  std::vector<tb::PointerAction> actions;
  std::string error;
  if (!tb::InputScript::Parse(fuzz::Text(data, size), "fuzz.txt", actions, error)) {
    fuzz::Check(error.rfind("fuzz.txt:", 0) == 0, "a refusal names the file and line");
    for (char c : error) fuzz::Check(c >= 0x20 && c < 0x7F, "a refusal is printable");
    return 0;
  }
  double end = 0;
  for (const tb::PointerAction& a : actions) {
    fuzz::Check(a.time >= end && a.time <= tb::InputScript::kMaxSeconds, "actions are ordered and bounded");
    fuzz::Check(Finite(a.position) && Finite(a.to), "positions are finite");
    end = a.time;
    if (a.kind != tb::PointerAction::Kind::Drag) continue;
    const std::int64_t steps = a.DragStepCount();
    fuzz::Check(steps >= 2 && steps <= 2 + static_cast<std::int64_t>(tb::InputScript::kMaxSeconds * 60) + 1,
                "a drag has a bounded number of steps");
    fuzz::Check(Finite(a.DragStep(steps / 2).position), "a drag moves through finite points");
    end = a.time + a.duration;
  }
  // Play it in a few hundred frames, long ones when the script is long.
  auto& input = engine->System<tb::InputSystem>();
  input.Clear();
  engine->Step(1.0 / 60);
  input.Play(actions);
  const double dt = std::max(1.0 / 60, end / 200);
  for (int frame = 0; frame < 2 * static_cast<int>(actions.size()) + 210 && !input.idle(); ++frame) {
    engine->Step(dt);
    fuzz::Check(Finite(input.position()), "the pointer stays at a finite point");
  }
  return 0;
}
