/*
 * Builds, grows and tests boxes by converting between the stored centre and half-size and the two
 * corners.
 */
#include "engine/math/Bounds.h"

namespace tb {

Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
  Bounds b;
  b.SetMinMax(min, max);
  return b;
}

void Bounds::SetMinMax(const Vec3& min, const Vec3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

// min() and max() return copies, so both corners are settled before SetMinMax overwrites the
// fields. A default box already holds the origin, which therefore stays inside.
void Bounds::Encapsulate(const Vec3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) { SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max())); }

// An amount of 2 moves each face out by 1.
void Bounds::Expand(float amount) { extents += Vec3(amount * 0.5f); }

void Bounds::Expand(const Vec3& amount) { extents += amount * 0.5f; }

bool Bounds::Contains(const Vec3& point) const {
  const Vec3 lo = min();
  const Vec3 hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
  // Boxes overlap only if their ranges do on all three axes.
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
         hi.z >= otherLo.z;
}

}  // namespace tb
