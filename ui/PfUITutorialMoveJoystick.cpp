/*
 * Builds a table of running lengths from the children of the path object, then on each update
 * turns elapsed time into a share of the total length and places the hand there. _MyAwake has to
 * fill the table before PointAtDistance can give anything but the origin. Running out of time and
 * a press both end in _Finish, which a flag lets through once.
 */
#include "ui/PfUITutorialMoveJoystick.h"

#include <algorithm>

#include "engine/anim/CurveFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(PfUITutorialMoveJoystick);

void PfUITutorialMoveJoystick::Describe(tb::Fields<PfUITutorialMoveJoystick>& f) {
  using J = PfUITutorialMoveJoystick;
  f.Inherit<TutorialBaseOf<TutorialOverlayBase>>()
      .Add("_handRoot", &J::_handRoot)
      .Add("_pathRoot", &J::_pathRoot)
      .Add("_durationOneway", &J::_durationOneway)
      .Add("_totalDuration", &J::_totalDuration)
      .Add("_curvePattern", &J::_curvePattern);
}

void PfUITutorialMoveJoystick::_MyAwake() {
  tb::Transform* path = _pathRoot.Get();
  if (!_handRoot || !path) return;
  _curvePattern.AddKey(0.0f, 0.0f);
  _curvePattern.AddKey(1.0f, 1.0f);
  // Looping lets the curve be read past 1: at 2 s a pass, 5 s gives 2.5, which is read as 0.5, so
  // each pass starts again from the first node.
  _curvePattern.preWrapMode = _curvePattern.postWrapMode = tb::WrapMode::Loop;
  for (int i = 0; i < path->childCount(); ++i) {
    const tb::Vec3 p = path->GetChild(i)->position();
    const tb::Vec2 node(p.x, p.y);
    // Entry i is the distance along the path from the first node to node i: nodes (0,0), (3,4) and
    // (3,10) give 0, 5 and 11.
    _accumulatedLength.push_back(_nodes.empty() ? 0.0f : _accumulatedLength.back() + glm::length(node - _nodes.back()));
    _nodes.push_back(node);
  }
  _totalLength = _accumulatedLength.empty() ? 0.0f : _accumulatedLength.back();
}

void PfUITutorialMoveJoystick::StartTutorial() {
  TutorialBase::StartTutorial();
  if (tb::Transform* hand = _handRoot.Get()) hand->set_position(tb::Vec3(0.0f));
}

tb::Vec2 PfUITutorialMoveJoystick::PointAtDistance(float d) const {
  if (_nodes.empty()) return tb::Vec2(0.0f);
  if (d <= 0.0f) return _nodes.front();
  if (d >= _totalLength) return _nodes.back();
  for (std::size_t i = 1; i < _nodes.size(); ++i) {
    // The first node beyond d closes the segment that holds it. With lengths 0, 5, 11 and d = 8
    // that is i = 2, and t = (8 - 5) / 6 = 0.5.
    if (d >= _accumulatedLength[i]) continue;
    const float segment = _accumulatedLength[i] - _accumulatedLength[i - 1];
    const float t = segment > 0.0f ? std::clamp((d - _accumulatedLength[i - 1]) / segment, 0.0f, 1.0f) : 0.0f;
    return _nodes[i - 1] + t * (_nodes[i] - _nodes[i - 1]);
  }
  return _nodes.back();
}

// Ends once: the report comes right before the object goes.
void PfUITutorialMoveJoystick::_Finish() {
  if (_finished) return;
  // Set before the callback runs, so a handler that leads back here cannot cause a second report.
  _finished = true;
  const tb::Callback<> finished = OnTutorialFinished;
  finished();
  tb::Destroy(object());
}

void PfUITutorialMoveJoystick::_MyUpdate() {
  if (_finished) return;
  if (_destroyOnMouseTouch && tb::Input::GetMouseButtonDown(0)) return _Finish();
  // Without a positive total duration there is neither movement nor a timed end; only the press
  // check above still applies.
  if (_totalDuration <= 0.0f) return;
  _elapsed += tb::Time::deltaTime();
  if (_elapsed > _totalDuration) return _Finish();
  const float share = _curvePattern.Evaluate(_elapsed / _durationOneway);
  const tb::Vec2 p = PointAtDistance(share * _totalLength);
  if (tb::Transform* hand = _handRoot.Get()) hand->set_position(tb::Vec3(p.x, p.y, 0.0f));
}
