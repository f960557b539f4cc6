// Static facade over the running engine's InputSystem, for game code:
// mouse button 0 and touch 0 are the same primary pointer; other buttons
// and touches never report anything. Positions are screen pixels, origin
// at the bottom-left.
#pragma once

#include "engine/math/Euler.h"

namespace tb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Stationary;
  int tapCount = 1;
};

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 mousePosition();
  // 1 while the pointer is held and in the frame it went up, else 0.
  static int touchCount();
  static Touch GetTouch(int index);  // index 0 only; others read as a default touch
};

}  // namespace tb
