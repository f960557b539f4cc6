// A data object that builds a copy of a source mesh whose UV channels are
// taken from chosen UV channels of the source. It owns the mesh it makes and
// refills the same one on every Generate. Nothing in the game uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/VectorTypes.h"
#include "engine/render/Mesh.h"

class UVGenerator {
 public:
  enum class Coord : std::int32_t { First = 0, Second = 1, Third = 2, Fourth = 3, None = 4 };

  const std::shared_ptr<tb::Mesh>& Source() const { return source; }
  void SetSource(std::shared_ptr<tb::Mesh> value) { source = std::move(value); }
  Coord First() const { return first; }
  void SetFirst(Coord value) { first = value; }
  Coord Second() const { return second; }
  void SetSecond(Coord value) { second = value; }
  Coord Third() const { return third; }
  void SetThird(Coord value) { third = value; }
  Coord Fourth() const { return fourth; }
  void SetFourth(Coord value) { fourth = value; }

  // The generated mesh, made on first use and refilled; without a source the
  // current one (possibly null).
  std::shared_ptr<tb::Mesh> Generate();
  // The scratch list of the source channel, empty for None.
  static const std::vector<tb::Vec4>& GetCoords(Coord coord);

  std::shared_ptr<tb::Mesh> source;
  Coord first = Coord::Second;
  Coord second = Coord::None;
  Coord third = Coord::None;
  Coord fourth = Coord::None;
  std::shared_ptr<tb::Mesh> mesh;

  // Shared by every generator.
  static std::vector<tb::BoneWeight> boneWeights;
  static std::vector<tb::Color32> colors;
  static std::vector<tb::Vec3> positions, normals;
  static std::vector<tb::Vec4> tangents, coords0, coords1, coords2, coords3, coordsNone;
  static std::vector<int> indices;
};
