// Base of the things a drag hint points at (figure parts, merge-board
// pieces): names the world point the hint's hand aims at. The drag tutorial
// reads it; subclasses say where their centre is.
#pragma once

#include "foundation/GameComponentBase.h"

class QZDragPosition : public GameComponentBase {
 public:
  // The world position of the object.
  virtual tb::Vec3 GetCenterPosition() const;
};
