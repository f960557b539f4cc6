// Per-triangle UV projection of a raw vertex list by each triangle's facing,
// with a scale. UtilMesh's UV functions use it; UvCalculator is its twin that
// leaves the entries after the last whole triangle at (0, 0) instead of (0, 1).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/VectorTypes.h"

class UVCalculator {
 public:
  enum class Facing : std::int32_t { Up = 0, Forward = 1, Right = 2 };

  // One UV per vertex; triangles are read three vertices at a time.
  static std::vector<tb::Vec2> CalculateUVs(std::span<const tb::Vec3> v, float scale) {
    return _CalculateUVs(v, scale, tb::Vec2(0.0f, 1.0f));
  }
  // Right, Forward or Up by the largest signed component tested in pairs;
  // the first test always wins its pair for finite input.
  static Facing FacingDirection(const tb::Vec3& v);
  // dot(v, dir) above maxDot: takes it (ret = p) and answers true.
  static bool FacesThisWay(const tb::Vec3& v, const tb::Vec3& dir, Facing p, float& maxDot, Facing& ret);
  static tb::Vec2 ScaledUV(float uv1, float uv2, float scale) { return tb::Vec2(uv1 / scale, uv2 / scale); }

  static std::vector<tb::Vec2> _CalculateUVs(std::span<const tb::Vec3> v, float scale, tb::Vec2 rest);
};

class UvCalculator {
 public:
  using Facing = UVCalculator::Facing;

  static std::vector<tb::Vec2> CalculateUVs(std::span<const tb::Vec3> v, float scale) {
    return UVCalculator::_CalculateUVs(v, scale, tb::Vec2(0.0f));
  }
  static Facing FacingDirection(const tb::Vec3& v) { return UVCalculator::FacingDirection(v); }
  static bool FacesThisWay(const tb::Vec3& v, const tb::Vec3& dir, Facing p, float& maxDot, Facing& ret) {
    return UVCalculator::FacesThisWay(v, dir, p, maxDot, ret);
  }
  static tb::Vec2 ScaledUV(float uv1, float uv2, float scale) { return UVCalculator::ScaledUV(uv1, uv2, scale); }
};
