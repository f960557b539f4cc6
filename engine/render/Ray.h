// A half-line from an origin along a unit direction; cameras cast them
// through screen points for the physics ray casts.
#pragma once

#include "engine/math/Vector.h"

namespace tb {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(const Vec3& origin, const Vec3& direction) : origin(origin), direction(Normalized(direction)) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tb
