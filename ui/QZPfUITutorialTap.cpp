/*
 * Guards the tap hint's start and stop with `_started`, runs the flip-book in step with them, and
 * places the hand over a world point.
 */
#include "ui/QZPfUITutorialTap.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Define.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUITutorialTap);

void QZPfUITutorialTap::StartTutorial() {
  if (Define::DebugIgnoreTutorial || _started) return;
  TutorialBaseOf<QZPfUITutorialTapBase>::StartTutorial();
  if (QZUISpriteAnimation* a = _spriteAnimation.Get()) a->StartAnimation();
}

void QZPfUITutorialTap::StopTutorial() {
  if (Define::DebugIgnoreTutorial || !_started) return;
  TutorialBaseOf<QZPfUITutorialTapBase>::StopTutorial();
  if (QZUISpriteAnimation* a = _spriteAnimation.Get()) a->StopAnimation();
  _Stop();
}

void QZPfUITutorialTap::SetPositionInWorld(const tb::Vec3& posInWorld) {
  tb::Transform* pivot = _pivotMove.Get();
  if (!pivot) return;
  const tb::Vec3 screen = MyHelper::WorldToScreenPoint(posInWorld);
  // Only the screen point's x and y are kept; its z is dropped for 0.
  pivot->set_position(tb::Vec3(screen.x, screen.y, 0.0f));
}

void QZPfUITutorialTap::ObjectReturned() {
  // The hint must stop before the base takes its own return steps.
  StopTutorial();
  QZPfUITutorialTapBase::ObjectReturned();
}
