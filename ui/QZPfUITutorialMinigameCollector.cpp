/*
 * Drives a trail along a path in the world and keeps a hand on screen over it. StartTutorial puts
 * the trail at the path's start and resets the clock; _MyUpdate turns elapsed time into a path
 * point, moves the trail and projects its position for the hand. Both stay hidden outside a run.
 */
#include "ui/QZPfUITutorialMinigameCollector.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/Define.h"
#include "foundation/MyHelper.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUITutorialMinigameCollector);

void QZPfUITutorialMinigameCollector::Describe(tb::Fields<QZPfUITutorialMinigameCollector>& f) {
  using C = QZPfUITutorialMinigameCollector;
  f.Inherit<TutorialBaseOf<TutorialOverlayBase>>()
      .Add("_trail", &C::_trail)
      .Add("_hand", &C::_hand)
      .Add("_path", &C::_path)
      .Add("_totalDuration", &C::_totalDuration);
}

void QZPfUITutorialMinigameCollector::_MyStart() {
  if (QZPfTrail* t = _trail.Get()) t->ShowTrail(false);
  uisupport::SetActive(_hand.Get(), false);
}

void QZPfUITutorialMinigameCollector::StartTutorial() {
  // Tested before the base call, so a second start during a run neither rewinds the clock nor
  // blanks the trail.
  if (Define::DebugIgnoreTutorial || _started) return;
  TutorialBase::StartTutorial();
  QZPfTrail* trail = _trail.Get();
  tb::PathCreator* path = _path.Get();
  if (trail && path) {
    const tb::Vec3 start = path->path().GetPointAtDistance(0.0f);
    // Takes x and z from the path but keeps the trail's own height, as _MyUpdate does too.
    trail->MoveTo(tb::Vec3(start.x, trail->transform()->position().y, start.z));
    // Hidden and shown again, so the line of the last run is gone.
    trail->ShowTrail(false);
    trail->ShowTrail(true);
  }
  uisupport::SetActive(_hand.Get(), true);
  _elapsed = 0.0f;
}

void QZPfUITutorialMinigameCollector::StopTutorial() {
  if (Define::DebugIgnoreTutorial) return;
  TutorialBase::StopTutorial();
  if (QZPfTrail* t = _trail.Get()) t->ShowTrail(false);
  uisupport::SetActive(_hand.Get(), false);
}

void QZPfUITutorialMinigameCollector::_MyUpdate() {
  if (tb::Input::GetMouseButtonDown(0)) return StopTutorial();
  QZPfTrail* trail = _trail.Get();
  tb::PathCreator* path = _path.Get();
  // Without a trail or a path the hand stays still, yet a press still ends the tutorial, as it is
  // handled above.
  if (!trail || !path) return;
  _elapsed += tb::Time::deltaTime();
  // Guards the division below against a duration of 0 or less.
  const float duration = _totalDuration > 0.0f ? _totalDuration : 0.01f;
  // The argument counts laps: 4.5 s at the default 3 s gives 1.5, halfway through the second lap.
  const tb::Vec3 p = path->path().GetPointAtTime(_elapsed / duration);
  trail->MoveTo(tb::Vec3(p.x, trail->transform()->position().y, p.z));
  // Read after MoveTo, so the hand is set from the trail's position of this frame.
  if (tb::RectTransform* hand = _hand.Get())
    hand->set_position(MyHelper::WorldToScreenPoint(trail->transform()->position()));
}
