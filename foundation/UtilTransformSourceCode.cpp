/*
 * Turns the object one step per frame, measuring both transforms afresh each time so that a moving
 * target is followed.
 */
#include "foundation/UtilTransformSourceCode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

REGISTER_COMPONENT(UtilTransformSourceCode);

tb::RoutineHandle UtilTransformSourceCode::TurnToLookAtTarget(tb::Transform* target) {
  return StartRoutine(_CoroutineTurnToLookAtTarget(target));
}

tb::Routine UtilTransformSourceCode::_CoroutineTurnToLookAtTarget(tb::Handle<tb::Transform> target) {
  while (const tb::Transform* t = target.Get()) {
    const tb::Vec3 d = t->position() - transform()->position();
    const tb::Vec3 f = transform()->forward();
    const float lengths = tb::Magnitude(d) * tb::Magnitude(f);
    // A target at the same point has no direction, so the angle counts as 0 and the turn ends. The
    // clamp keeps a rounded cosine such as 1.0000001 from making acos return NaN.
    const float angle =
        lengths < 1e-15f ? 0.0f : std::acos(std::clamp(tb::Dot(d, f) / lengths, -1.0f, 1.0f)) * tb::kRad2Deg;
    if (angle < 1.0f) co_return;
    // At 60 frames per second a step is 2/60 radian, about 1.9 degrees.
    const tb::Vec3 turned = tb::RotateTowards(f, d, 2.0f * tb::Time::deltaTime(), 0.0f);
    transform()->set_rotation(tb::LookRotation(turned, tb::kUp));
    co_await tb::NextFrame();
  }
}
