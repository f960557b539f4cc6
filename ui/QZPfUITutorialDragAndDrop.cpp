/*
 * Runs a small state machine that moves a hand on screen between two world objects. StartTutorial
 * enters Delay; Update then cycles through Move, FinalStage and BreakTimeForNext until
 * StopTutorial sets None. _elapsed is shared by all timed stages and goes back to 0 at each
 * change.
 */
#include "ui/QZPfUITutorialDragAndDrop.h"

#include <algorithm>

#include "blocks/QZDragPosition.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUITutorialDragAndDrop);

using Stage = QZPfUITutorialDragAndDrop::QZDragAndDropStage;

void QZPfUITutorialDragAndDrop::StartTutorial(tb::Transform* from, tb::Transform* to, float delayTime) {
  if (_stage != Stage::None) return;
  _delayTime = delayTime;
  partFrom = tb::Handle<tb::Transform>(from);
  partTo = tb::Handle<tb::Transform>(to);
  _elapsed = 0.0f;
  _stage = Stage::Delay;
}

void QZPfUITutorialDragAndDrop::StopTutorial() {
  if (_stage == Stage::None) return;
  _ShowHand(false);
  _stage = Stage::None;
  _elapsed = 0.0f;
  _delayTime = 0.0f;
  partFrom = {};
  partTo = {};
  // A copy: the callback may hand this hint back to its pool, which clears it.
  tb::Callback<> onStop = _onTutorialStop;
  // Called last, when the stage is None and both ends are cleared, so the callback can start the
  // hint again.
  onStop();
}

void QZPfUITutorialDragAndDrop::SetPositionInWorld(const tb::Vec3& posInWorld) {
  // While the stage is Move, the next Update places the hand anew and overrides this position.
  if (_pivotMove.Get()) _PlaceHandAt(posInWorld);
}

void QZPfUITutorialDragAndDrop::ObjectReturned() {
  // Stopped before the callback is dropped, so an owner still hears of a hint returned while
  // running.
  StopTutorial();
  _onTutorialStop = {};
}

void QZPfUITutorialDragAndDrop::Update() {
  // Presses do not count during the delay, but one still held when Move begins stops the hint on
  // the next frame.
  if (_autoDestroyOnTouch && _stage != Stage::None && _stage != Stage::Delay && tb::Input::GetMouseButton(0))
    StopTutorial();
  if (_stage == Stage::None) return;
  const tb::Transform* from = partFrom.Get();
  const tb::Transform* to = partTo.Get();
  // Both ends are looked up again each frame, as either may be destroyed while the hint runs.
  if (!from || !to) return StopTutorial();
  _elapsed += tb::Time::deltaTime();
  switch (_stage) {
    case Stage::Delay:
      if (_elapsed < _delayTime) return;
      _PlaceHandAt(_CenterOf(from));
      _ShowHand(true);
      _stage = Stage::Move;
      _elapsed = 0.0f;
      return;
    case Stage::Move: {
      // A duration of 0 or less finishes the move at once rather than dividing by it.
      const float t = _moveDuration > 0.0f ? std::clamp(_elapsed / _moveDuration, 0.0f, 1.0f) : 1.0f;
      const tb::Vec3 start = _CenterOf(from);
      // Start and target are read anew, so the path follows moving ends. From x = 2 to x = 6, 0.25
      // s into a 1 s move, the hand is at 2 + 0.25 * 4 = 3.
      _PlaceHandAt(start + t * (_CenterOf(to) - start));
      if (t >= 1.0f) {
        _stage = Stage::FinalStage;
        _elapsed = 0.0f;
      }
      return;
    }
    case Stage::FinalStage:
      // The hand rests where the move ended. With the default times a lap lasts about 1 + 0.25 +
      // 0.5 = 1.75 s.
      if (_elapsed < 0.25f) return;
      _ShowHand(false);
      _stage = Stage::BreakTimeForNext;
      _elapsed = 0.0f;
      return;
    case Stage::BreakTimeForNext:
      if (_elapsed < _breakTimeForNextIteration) return;
      _elapsed = 0.0f;
      _stage = Stage::Move;
      // Placed before it is shown, so the hand does not flash at the end of the last lap.
      _PlaceHandAt(_CenterOf(from));
      _ShowHand(true);
      return;
    case Stage::None:
      return;
  }
}

void QZPfUITutorialDragAndDrop::_ShowHand(bool bShow) {
  if (tb::Transform* hand = _pivotMove.Get()) hand->object()->SetActive(bShow);
}

void QZPfUITutorialDragAndDrop::_PlaceHandAt(const tb::Vec3& world) {
  tb::Transform* hand = _pivotMove.Get();
  if (!hand) return;
  const tb::Vec3 screen = MyHelper::WorldToScreenPoint(world);
  // The depth of the projected point is dropped, which keeps the hand in the plane z = 0.
  hand->set_position(tb::Vec3(screen.x, screen.y, 0.0f));
}

tb::Vec3 QZPfUITutorialDragAndDrop::_CenterOf(const tb::Transform* end) {
  const QZDragPosition* drag = end->object()->GetComponent<QZDragPosition>();
  return drag ? drag->GetCenterPosition() : end->position();
}
