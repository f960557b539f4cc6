// Carries its object along a Bezier path at a speed, looking along the path.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/PathCreator.h"

class PathHandler : public tb::Component {
 public:
  // The move's length in seconds; 0 (and nothing moves) for a speed <= 0,
  // and 0 with the object put at the end for a path without length.
  float StartMoving(float speed);
  void MoveTo(float timeAtPath);
  void MoveToStartPosition() { MoveTo(0.0f); }
  void MoveToEndPosition() { MoveTo(1.0f); }
  bool IsMoving() const { return _moving; }

  void Update() override;

  static void Describe(tb::Fields<PathHandler>& f) { f.Add("_bezierPath", &PathHandler::_bezierPath); }

 private:
  tb::Handle<tb::PathCreator> _bezierPath;
  bool _moving = false;
  float _durationMoving = 0.001f;
  float _timeElapsed = 0.0f;
};
