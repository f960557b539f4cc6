/*
 * Answers every static query by looking up the current engine's InputSystem afresh and reading its
 * per-frame state, so nothing is cached here and a query without a running engine reads as no
 * input.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace tb {

namespace {
const InputSystem* Pointer() { return Engine::HasCurrent() ? &Engine::Current().System<InputSystem>() : nullptr; }
}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const InputSystem* p = Pointer();
  return button == 0 && p && p->wentDown();
}

bool Input::GetMouseButton(int button) {
  const InputSystem* p = Pointer();
  return button == 0 && p && p->held();
}

bool Input::GetMouseButtonUp(int button) {
  const InputSystem* p = Pointer();
  return button == 0 && p && p->wentUp();
}

Vec3 Input::mousePosition() {
  const InputSystem* p = Pointer();
  return p ? Vec3(p->position(), 0) : Vec3(0);
}

int Input::touchCount() {
  const InputSystem* p = Pointer();
  return p && (p->held() || p->wentUp()) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  Touch t;
  const InputSystem* p = Pointer();
  // In the release frame held() is already false, so wentUp() is what still yields a touch to
  // carry Ended.
  if (index != 0 || !p || !(p->held() || p->wentUp())) return t;
  t.position = p->position();
  t.deltaPosition = p->delta();
  // Tested first, so a press that also moved the pointer reads as Began, not Moved.
  if (p->wentDown())
    t.phase = TouchPhase::Began;
  else if (p->wentUp())
    t.phase = TouchPhase::Ended;
  else
    t.phase = p->delta() != Vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
  return t;
}

}  // namespace tb
