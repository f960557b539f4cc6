// Axis-aligned box as centre and half-size. Meshes, renderers and colliders
// report their extent with it; cameras and physics test against it.
#pragma once

#include "engine/math/VectorTypes.h"

namespace tb {

struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};  // half the size; never negative for boxes built from points

  Bounds() = default;
  Bounds(const Vec3& center, const Vec3& size) : center(center), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vec3& min, const Vec3& max);

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  void SetMinMax(const Vec3& min, const Vec3& max);

  // Grows to include a point or another box.
  void Encapsulate(const Vec3& point);
  void Encapsulate(const Bounds& other);
  // Grows the size (not the half-size) by `amount` on every axis.
  void Expand(float amount);
  void Expand(const Vec3& amount);

  // Both inclusive of the faces.
  bool Contains(const Vec3& point) const;
  bool Intersects(const Bounds& other) const;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace tb
