// The primary pointer (first touch or left mouse button) of the running
// engine. Tests, the input script and the automatic player queue pointer
// actions; the Input phase of each frame applies the due ones in order up to
// and including one press or release (a queued press and release land in two
// frames, a press and its moves too), so "went down" and "went up" are never
// lost and happen where they were queued.
// Read through the Input facade and by the event system.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/PointerAction.h"

namespace tb {

class InputSystem : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Input;
  // Queued for the next Input phase.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void Release();  // where the pointer is
  void Tap(Vec2 position) {
    Press(position);
    Release(position);
  }
  // Timed actions, their times counted from now (unscaled); appended after
  // whatever is still queued.
  void Play(const std::vector<PointerAction>& actions);
  // Forgets queued actions; a held pointer goes up in the next frame.
  void Clear();
  bool idle() const { return queue_.empty(); }

  bool wentDown() const { return went_down_; }
  bool held() const { return held_; }
  bool wentUp() const { return went_up_; }
  Vec2 position() const { return position_; }
  Vec2 delta() const { return delta_; }

  void Input() override;

 private:
  struct Queued {
    double start;  // the action's times count from here
    PointerAction action;
    bool keep_position;     // a release where the pointer is
    std::int64_t step = 0;  // a drag's next plain action
  };
  // The queued action's next plain action (a drag's current step).
  static PointerAction Next(const Queued& q);
  // Moves a drag past the moves that are due before `now`: only the last one counts.
  static void SkipDueMoves(Queued& q, double now);
  void Push(PointerAction::Kind kind, Vec2 position, bool keep_position = false);

  std::deque<Queued> queue_;
  bool went_down_ = false, held_ = false, went_up_ = false;
  Vec2 position_{0, 0}, delta_{0, 0};
};

}  // namespace tb
