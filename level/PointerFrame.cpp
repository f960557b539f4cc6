/*
 * Samples button 0 and the pointer position together, so that a handler can work from one snapshot
 * of the frame.
 */
#include "level/PointerFrame.h"

#include "engine/input/Input.h"

PointerFrame PointerFrame::Read() {
  PointerFrame p;
  p.down = tb::Input::GetMouseButtonDown(0);
  p.held = tb::Input::GetMouseButton(0);
  p.up = tb::Input::GetMouseButtonUp(0);
  const tb::Vec3 at = tb::Input::mousePosition();
  p.position = tb::Vec3(at.x, at.y, 0.0f);
  return p;
}
