// One frame of the primary pointer as the gestures, the installer and the
// pointer tracker read it: went down, held, went up, and where (screen
// pixels, z 0). The platform reports at most one transition a frame; a
// frame given by hand may hold both a press and a release.
#pragma once

#include "engine/math/Euler.h"

struct PointerFrame {
  bool down = false;
  bool held = false;
  bool up = false;
  tb::Vec3 position{0.0f};

  // The platform's pointer this frame.
  static PointerFrame Read();
};
