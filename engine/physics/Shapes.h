// World-space collision shapes and the exact tests between them, used by the
// physics world for contacts and by ray casts. Spheres and capsules are a
// segment with a radius (a sphere's segment is a point); boxes are oriented
// and tested exactly by separating axes, not by their world AABB. A skewed
// box (a rotated child under a non-uniformly scaled parent) is taken as the
// box spanned by its three scaled axes.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/VectorTypes.h"

namespace tb {

struct WorldShape {
  enum class Kind { Sphere, Capsule, Box };
  Kind kind = Kind::Sphere;
  Vec3 center{0.0f};
  Vec3 a{0.0f}, b{0.0f};  // spheres and capsules: the core segment
  float radius = 0;
  Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // boxes: unit axes
  Vec3 half{0.0f};                                   // boxes: half extents along them

  Bounds bounds() const;
  void Extent(Vec3& lo, Vec3& hi) const;  // the corners of bounds()
  // Half the thinnest width: a move shorter than this cannot skip the shape.
  float inradius() const;
  void Translate(const Vec3& delta);
};

struct Contact {
  Vec3 normal{0, 1, 0};  // unit, from the second shape toward the first
  Vec3 point{0.0f};      // on the second shape's surface (approximate for two boxes)
  float depth = 0;       // penetration; negative when apart by less than the slop
};

// First surface hit along a unit direction within max_distance. A ray that
// starts inside (or on) a shape does not hit it.
bool RayShape(const WorldShape& s, const Vec3& origin, const Vec3& dir, float max_distance, float& distance,
              Vec3& normal);
// True when the shapes overlap or are less than `slop` apart.
bool Overlap(const WorldShape& first, const WorldShape& second, float slop, Contact& out);

}  // namespace tb
