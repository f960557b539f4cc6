// One step of scripted pointer input: press, move or release at a screen
// point (pixels, origin bottom-left). InputScript makes them from text and
// the InputSystem plays them back; tests and the automatic player queue them.
#pragma once

#include "engine/math/Euler.h"

namespace tb {

struct PointerAction {
  enum class Kind { Down, Move, Up };
  double time = 0;  // seconds of unscaled time after the script was loaded
  Kind kind = Kind::Move;
  Vec2 position{0, 0};
};

}  // namespace tb
