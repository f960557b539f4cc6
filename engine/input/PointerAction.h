// One step of scripted pointer input: press, move or release at a screen
// point (pixels, origin bottom-left), or a whole drag. InputScript makes them
// from text and the InputSystem plays them back; tests and the automatic
// player queue them.
#pragma once

#include <cstdint>

#include "engine/math/Euler.h"

namespace tb {

struct PointerAction {
  enum class Kind { Down, Move, Up, Drag };
  double time = 0;  // seconds of unscaled time after the script was loaded
  Kind kind = Kind::Move;
  Vec2 position{0, 0};  // for a drag, where it starts
  // A drag presses at `position`, moves along the line every kDragStep
  // seconds and releases at `to`, `duration` seconds later. It is played one
  // plain action at a time, so a long drag costs no memory.
  Vec2 to{0, 0};
  double duration = 0;

  static constexpr double kDragStep = 1.0 / 60;
  // The plain actions of a drag: the press, the moves, the release.
  std::int64_t DragStepCount() const;
  // Plain action `i` of a drag, 0 <= i < DragStepCount().
  PointerAction DragStep(std::int64_t i) const;
};

}  // namespace tb
