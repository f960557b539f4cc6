#include "engine/input/InputSystem.h"

#include <limits>

namespace tb {

namespace {
constexpr double kNow = -std::numeric_limits<double>::infinity();
}

void InputSystem::Push(PointerAction::Kind kind, Vec2 position, bool keep_position) {
  queue_.push_back({kNow, kind, position, keep_position});
}

void InputSystem::Press(Vec2 position) { Push(PointerAction::Kind::Down, position); }
void InputSystem::Move(Vec2 position) { Push(PointerAction::Kind::Move, position); }
void InputSystem::Release(Vec2 position) { Push(PointerAction::Kind::Up, position); }
void InputSystem::Release() { Push(PointerAction::Kind::Up, {}, true); }

void InputSystem::Play(const std::vector<PointerAction>& actions) {
  const double now = Engine::HasCurrent() ? Engine::Current().time().unscaled_time : 0;
  for (const PointerAction& a : actions) queue_.push_back({now + a.time, a.kind, a.position, false});
}

void InputSystem::Clear() {
  queue_.clear();
  if (held_) Release();
}

void InputSystem::Input() {
  const double now = Engine::Current().time().unscaled_time;
  const Vec2 before = position_;
  went_down_ = went_up_ = false;
  bool transition = false;
  // Scripts are timed against the clock of this frame; 1e-9 absorbs the
  // rounding of summed frame deltas.
  while (!queue_.empty() && queue_.front().due <= now + 1e-9) {
    const Queued& q = queue_.front();
    const bool is_press = q.kind == PointerAction::Kind::Down && !held_;
    const bool is_release = q.kind == PointerAction::Kind::Up && held_;
    if ((is_press || is_release) && transition) break;  // the next frame gets it
    if (!q.keep_position) position_ = q.position;
    if (is_press) went_down_ = held_ = true;
    if (is_release) {
      went_up_ = true;
      held_ = false;
    }
    transition |= is_press || is_release;
    queue_.pop_front();
  }
  delta_ = position_ - before;
}

}  // namespace tb
