// Mesh helpers: bounds and centre of vertices, duplication with blend shapes,
// swapping an object's mesh, a rough similarity score, and a family of UV
// projections written to UV channel 1. The block part reads GetMeshCenter.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/VectorTypes.h"

namespace tb {
class Mesh;
class SceneObject;
}  // namespace tb

class UtilMesh {
 public:
  enum class BaseAxis : std::int32_t { AxisX = 0, AxisY = 1, AxisZ = 2 };

  struct MeshCompareVertexInfo {
    int vertexIndex = 0;
    tb::Vec3 vertex{0.0f};
    float radiusFromAxis = 0;
    float axisDistanceFromCenter = 0;
  };

  // Centre and half size of the vertices' box; both zero for no vertices.
  static void GetMeshBounds(std::span<const tb::Vec3> verts, tb::Vec3& boundCenter, tb::Vec3& boundHalfSize);
  static void GetMeshBounds(const tb::Mesh* mesh, tb::Vec3& boundCenter, tb::Vec3& boundHalfSize);
  // Zero for a missing mesh.
  static tb::Vec3 GetMeshCenter(const tb::Mesh* mesh);

  // A copy with every channel, sub-mesh and blend shape, named after the
  // source (plus `suffix` when not empty), bounds recalculated. Null for null.
  static std::shared_ptr<tb::Mesh> DuplicateMesh(const tb::Mesh* mesh, std::string_view suffix);
  // Appends every frame of every blend shape of `mesh` to `clonemesh`.
  static void _CopyBlendShapes(const tb::Mesh& mesh, tb::Mesh& clonemesh);
  // Gives `m` to the first object, in hierarchy order from `go` (inactive
  // ones too), with a mesh filter, or else a skinned renderer. False when
  // `go` is null or no such component exists.
  static bool SetNewMesh(tb::SceneObject* go, std::shared_ptr<tb::Mesh> m);

  // In [0.15, 1], from the two surface areas and two random draws; the axes are not used.
  static float CalculateMeshSimilarity(const tb::Mesh* guideMesh, BaseAxis guideAxis, const tb::Mesh* compareMesh,
                                       BaseAxis compareAxis);
  static float _MeshCompareCalculateMeshSimilarityBySurfaceArea(const tb::Mesh* guideMesh, const tb::Mesh* compareMesh);
  // Area of the polygon through the vertices in array order.
  static float _MeshCompareGetSurfaceAreaOfMesh(const tb::Mesh* mesh);
  // In [0, 1], from radii sampled along each mesh's axis; 0 when a mesh has no vertices.
  static float _MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const tb::Mesh* guideMesh, BaseAxis guideAxis,
                                                                    const tb::Mesh* compareMesh, BaseAxis compareAxis);
  static float _CalculateRadiusByAxis(const tb::Vec3& vertex, BaseAxis axis);
  static float _CalculateAxisDistanceFromCenter(const tb::Vec3& vertex, BaseAxis axis);

  // UV projections into channel 1 (one entry per vertex, zero unless written).
  static void UVMapCreateUVMap(tb::Mesh& mesh);
  // (x, y) over the box, v divided by the z extent; clamped to [0, 1]. A flat extent gives 0.
  static void _UVMapCreateUVMain(tb::Mesh& mesh);
  static void _UVMapCreateUVMain2(tb::Mesh& mesh);  // the same, unclamped
  // Box projection per triangle by its normal's largest axis; ties are skipped.
  static std::vector<tb::Vec2> _UVMapCreateUV1(tb::Mesh& mesh);
  static std::vector<tb::Vec2> _UVMapCreateUV5(tb::Mesh& mesh) { return _UVMapCreateUV1(mesh); }
  static std::vector<tb::Vec2> _UVMapCreateUV2(tb::Mesh& mesh);  // (x, z)
  static void _UVMapCreateUV13(tb::Mesh& mesh) { _UVMapCreateUV2(mesh); }
  static std::vector<tb::Vec2> _UVMapCreateUV3(tb::Mesh& mesh);  // (y, x)
  // By the vertex normal: mostly vertical (x, z), mostly sideways (z, y), else (x, y).
  static std::vector<tb::Vec2> _UVMapCreateUV4(tb::Mesh& mesh);
  // A new mesh whose channel 1 is this one's channel 2; this mesh is not changed.
  static std::shared_ptr<tb::Mesh> _UVMapCreateUV6(const std::shared_ptr<tb::Mesh>& mesh);
  static void _UVMapCreateUV7() {}
  static std::vector<tb::Vec2> _UVMapCreateUV8(tb::Mesh& mesh);  // UVCalculator, scale 1
  static void _UVMapCreateUV9(tb::Mesh& mesh);                   // cylindrical by the normal
  static void _UVMapCreateUV10(tb::Mesh& mesh);                  // uniform random
  static void _UVMapCreateUV11(tb::Mesh& mesh);                  // rotated into each triangle's plane
  static void _UVMapCreateUV12(tb::Mesh&) {}
  // Both zero for no vertices.
  static void _CalculateVertexMinMax(std::span<const tb::Vec3> vertices, tb::Vec3& min, tb::Vec3& max);
};
