#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tb {

namespace {
constexpr double kNow = -std::numeric_limits<double>::infinity();
}

void InputSystem::Push(PointerAction::Kind kind, Vec2 position, bool keep_position) {
  queue_.push_back({kNow, {0, kind, position}, keep_position});
}

void InputSystem::Press(Vec2 position) { Push(PointerAction::Kind::Down, position); }
void InputSystem::Move(Vec2 position) { Push(PointerAction::Kind::Move, position); }
void InputSystem::Release(Vec2 position) { Push(PointerAction::Kind::Up, position); }
void InputSystem::Release() { Push(PointerAction::Kind::Up, {}, true); }

void InputSystem::Play(const std::vector<PointerAction>& actions) {
  const double now = Engine::HasCurrent() ? Engine::Current().time().unscaled_time : 0;
  for (const PointerAction& a : actions) queue_.push_back({now, a, false});
}

PointerAction InputSystem::Next(const Queued& q) {
  return q.action.kind == PointerAction::Kind::Drag ? q.action.DragStep(q.step) : q.action;
}

void InputSystem::SkipDueMoves(Queued& q, double now) {
  const PointerAction& drag = q.action;
  const std::int64_t lastMove = drag.DragStepCount() - 2;
  if (q.step < 1 || q.step >= lastMove) return;
  const double elapsed = now - (q.start + drag.time);
  auto due = static_cast<std::int64_t>(std::min(std::floor(elapsed / PointerAction::kDragStep), 1e18)) - 1;
  due = std::min(due, lastMove);
  if (due > q.step) q.step = due;  // one short of the estimate: the loop takes the rest one by one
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
  // rounding of summed frame deltas. A press or release ends the frame's
  // input: whatever follows waits for the next frame, so the transition is
  // seen where it happened.
  while (!queue_.empty() && !transition) {
    Queued& q = queue_.front();
    if (q.action.kind == PointerAction::Kind::Drag) SkipDueMoves(q, now);
    const PointerAction a = Next(q);
    if (q.start + a.time > now + 1e-9) break;
    const bool is_press = a.kind == PointerAction::Kind::Down && !held_;
    const bool is_release = a.kind == PointerAction::Kind::Up && held_;
    if (!q.keep_position) position_ = a.position;
    if (is_press) went_down_ = held_ = true;
    if (is_release) {
      went_up_ = true;
      held_ = false;
    }
    transition |= is_press || is_release;
    if (q.action.kind != PointerAction::Kind::Drag || ++q.step >= q.action.DragStepCount()) queue_.pop_front();
  }
  delta_ = position_ - before;
}

}  // namespace tb
