/*
 * Runs a timed move along a path. StartMoving turns path length and speed into a duration, Update
 * adds up the frame times, and MoveTo places and turns the object for a share of the path from 0
 * to 1.
 */
#include "level/PathHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(PathHandler);

float PathHandler::StartMoving(float speed) {
  if (speed <= 0.0f) return 0.0f;
  const tb::PathCreator* creator = _bezierPath.Get();
  // A length of 12 at speed 3 takes 4 seconds; no path gives 0.
  const float duration = creator ? creator->path().length() / speed : 0.0f;
  if (duration <= 0.0f) {
    MoveToEndPosition();
    return 0.0f;
  }
  _durationMoving = duration;
  _moving = true;
  return duration;
}

void PathHandler::Update() {
  if (!_moving) return;
  _timeElapsed += tb::Time::deltaTime();
  // The clamp lands a long last frame exactly on the end: 4.1 s of 4 s gives 1.
  const float t = std::clamp(_timeElapsed / _durationMoving, 0.0f, 1.0f);
  MoveTo(t);
  if (t >= 1.0f) {
    _moving = false;
    // Kept above zero because Update divides by it.
    _durationMoving = 0.001f;
    _timeElapsed = 0.0f;
  }
}

void PathHandler::MoveTo(float timeAtPath) {
  const tb::PathCreator* creator = _bezierPath.Get();
  if (!creator) return;
  const tb::VertexPath& path = creator->path();
  if (path.NumPoints() == 0) return;
  const tb::Vec3 p = path.GetPointAtTime(timeAtPath, tb::EndOfPathInstruction::Stop);
  transform()->set_position(p);
  transform()->LookAt(p + path.GetDirectionAtTime(timeAtPath, tb::EndOfPathInstruction::Stop));
}
