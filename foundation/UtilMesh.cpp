/*
 * Measures, compares, copies and re-maps meshes. Bounds and the main UV layout both rest on the
 * same min/max scan. The public similarity score goes through the outline area and adds a random
 * share, while the radius comparison is a separate route that samples records sorted along an
 * axis. Most UV methods build one coordinate per vertex, in vertex order, and store the list on
 * the mesh they are given; _UVMapCreateUV6 hands back the generator's mesh instead. Where
 * triangles share a vertex, the per-triangle layouts keep the value written last.
 */
#include "foundation/UtilMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UVCalculator.h"
#include "foundation/UVGenerator.h"

namespace {

// |difference| / base, with a zero base read as "equal" for a zero difference
// and as "as far apart as can be" otherwise, instead of NaN or infinity.
float RelativeDifference(float difference, float base) {
  if (base == 0.0f) return difference == 0.0f ? 0.0f : 1.0f;
  // Only the difference loses its sign, so the result is a share of the base: 2 against 10 gives
  // 0.2.
  return std::fabs(difference) / base;
}

// One record per distinct coordinate along the axis (the first vertex that has it), sorted by it.
std::vector<UtilMesh::MeshCompareVertexInfo> RecordsAlong(const tb::Mesh& mesh, UtilMesh::BaseAxis axis) {
  std::vector<UtilMesh::MeshCompareVertexInfo> records;
  const std::vector<tb::Vec3>& vertices = mesh.vertices();
  for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
    const float key = UtilMesh::_CalculateAxisDistanceFromCenter(vertices[i], axis);
    // Keys are compared exactly, so coordinates that differ in the last bit make two records. The
    // scan runs over the records found so far for each vertex, which gets slow on meshes with many
    // distinct coordinates.
    const bool seen = std::any_of(records.begin(), records.end(), [key](const UtilMesh::MeshCompareVertexInfo& r) {
      return r.axisDistanceFromCenter == key;
    });
    if (!seen) records.push_back({i, vertices[i], UtilMesh::_CalculateRadiusByAxis(vertices[i], axis), key});
  }
  // Callers take the first and last records as the two ends of the mesh and step through the rest
  // in order, so the sort is required.
  std::sort(records.begin(), records.end(),
            [](const auto& a, const auto& b) { return a.axisDistanceFromCenter < b.axisDistanceFromCenter; });
  return records;
}

// Takes a plain function pointer, so only functions and lambdas without captures fit.
std::vector<tb::Vec2> PerVertex(const tb::Mesh& mesh, tb::Vec2 (*uvOf)(const tb::Vec3& vertex)) {
  std::vector<tb::Vec2> uvs;
  uvs.reserve(mesh.vertices().size());
  for (const tb::Vec3& v : mesh.vertices()) uvs.push_back(uvOf(v));
  return uvs;
}

tb::Vec3 NormalAt(const tb::Mesh& mesh, std::size_t i) {
  // A mesh without normals reads as having zero ones.
  return i < mesh.normals().size() ? mesh.normals()[i] : tb::Vec3(0.0f);
}

void SetMainUV(tb::Mesh& mesh, bool clamp) {
  tb::Vec3 min, max;
  UtilMesh::_CalculateVertexMinMax(mesh.vertices(), min, max);
  const tb::Vec2 extent(max.x - min.x, max.z - min.z);  // v over the z extent, as the layout expects
  std::vector<tb::Vec2> uvs;
  uvs.reserve(mesh.vertices().size());
  for (const tb::Vec3& v : mesh.vertices()) {
    // A flat extent gives 0 instead of a division by zero. With x from 0 to 2, z from 0 to 2 and y
    // starting at 0, a vertex at x = 1, y = 3 gets (0.5, 1.5).
    tb::Vec2 uv(extent.x != 0.0f ? std::fabs(v.x - min.x) / extent.x : 0.0f,
                extent.y != 0.0f ? std::fabs(v.y - min.y) / extent.y : 0.0f);
    // Changes only v in practice, since u is measured over its own extent; the 1.5 above becomes
    // 1.
    if (clamp) uv = tb::Vec2(tb::Clamp01(uv.x), tb::Clamp01(uv.y));
    uvs.push_back(uv);
  }
  mesh.set_uv(uvs);
}

}  // namespace

void UtilMesh::GetMeshBounds(std::span<const tb::Vec3> verts, tb::Vec3& boundCenter, tb::Vec3& boundHalfSize) {
  tb::Vec3 min, max;
  _CalculateVertexMinMax(verts, min, max);
  // On an axis running from -1 to 3 the half size is 2 and the center 1.
  boundHalfSize = glm::abs(max - min) * 0.5f;
  boundCenter = verts.empty() ? tb::Vec3(0.0f) : min + boundHalfSize;
}

void UtilMesh::GetMeshBounds(const tb::Mesh* mesh, tb::Vec3& boundCenter, tb::Vec3& boundHalfSize) {
  // Cleared first, so a null mesh leaves both results at zero.
  boundCenter = boundHalfSize = tb::Vec3(0.0f);
  if (mesh) GetMeshBounds(mesh->vertices(), boundCenter, boundHalfSize);
}

tb::Vec3 UtilMesh::GetMeshCenter(const tb::Mesh* mesh) {
  tb::Vec3 center, halfSize;
  GetMeshBounds(mesh, center, halfSize);
  return center;
}

std::shared_ptr<tb::Mesh> UtilMesh::DuplicateMesh(const tb::Mesh* mesh, std::string_view suffix) {
  if (!mesh) return nullptr;
  // The copy takes every channel, sub-mesh, blend shape, bone weight and bind pose.
  auto clone = std::make_shared<tb::Mesh>(*mesh);
  clone->name = mesh->name + std::string(suffix);
  clone->RecalculateBounds();
  return clone;
}

// Adds the frames in shape and frame order under the source's names and weights, refilling the
// same three buffers each time. A mesh from DuplicateMesh already has its blend shapes and does
// not need this.
void UtilMesh::_CopyBlendShapes(const tb::Mesh& mesh, tb::Mesh& clonemesh) {
  std::vector<tb::Vec3> vertices, normals, tangents;
  for (int shape = 0; shape < mesh.blendShapeCount(); ++shape) {
    for (int frame = 0; frame < mesh.GetBlendShapeFrameCount(shape); ++frame) {
      mesh.GetBlendShapeFrameVertices(shape, frame, vertices, normals, tangents);
      clonemesh.AddBlendShapeFrame(mesh.GetBlendShapeName(shape), mesh.GetBlendShapeFrameWeight(shape, frame), vertices,
                                   normals, tangents);
    }
  }
}

// Searches depth first and changes only the first object that can hold a mesh; on one object a
// MeshFilter wins over a SkinnedMeshRenderer. False means that no holder was found and nothing
// changed.
bool UtilMesh::SetNewMesh(tb::SceneObject* go, std::shared_ptr<tb::Mesh> m) {
  if (!go) return false;
  if (auto* filter = go->GetComponent<tb::MeshFilter>()) {
    filter->set_sharedMesh(std::move(m));
    return true;
  }
  if (auto* skinned = go->GetComponent<tb::SkinnedMeshRenderer>()) {
    skinned->set_sharedMesh(std::move(m));
    return true;
  }
  // The mesh is passed on as a copy of the pointer, not moved, because a child without a holder
  // must leave it for the next one.
  for (const auto& child : go->children())
    if (SetNewMesh(child.get(), m)) return true;
  return false;
}

// Both axes are ignored, since the area measure does not depend on one.
float UtilMesh::CalculateMeshSimilarity(const tb::Mesh* guideMesh, BaseAxis, const tb::Mesh* compareMesh, BaseAxis) {
  return _MeshCompareCalculateMeshSimilarityBySurfaceArea(guideMesh, compareMesh);
}

float UtilMesh::_MeshCompareCalculateMeshSimilarityBySurfaceArea(const tb::Mesh* guideMesh,
                                                                 const tb::Mesh* compareMesh) {
  const float a = _MeshCompareGetSurfaceAreaOfMesh(guideMesh);
  const float b = _MeshCompareGetSurfaceAreaOfMesh(compareMesh);
  // Both random values are drawn on each call, so the same pair of meshes can score differently
  // from one call to the next.
  RandomGenerator& random = RandomGenerator::Instance();
  const float r1 = random.GetRange(0.15f, 0.25f);
  const float r2 = random.GetRange(0.15f, 0.2f);
  const float d = RelativeDifference(a - b, a);
  float s = d < 0.0f ? 1.0f : 1.0f - std::min(d, 1.0f);
  // Areas 10 and 5 give d = 0.5, then 0.5 x 1.3 = 0.65 plus r1, so 0.8 to 0.9. Areas 10 and 8 give
  // 1.04 before r1 and end at the cap of 1.
  s = (s < 0.0f ? 0.0f : std::min(s, 1.0f) * 1.3f) + r1;
  // Even a complete mismatch keeps at least r2.
  return tb::Clamp(s, r2, 1.0f);
}

float UtilMesh::_MeshCompareGetSurfaceAreaOfMesh(const tb::Mesh* mesh) {
  if (!mesh || mesh->vertices().empty()) return 0.0f;
  const std::vector<tb::Vec3>& v = mesh->vertices();
  tb::Vec3 sum(0.0f);
  // Reads the vertex list as one closed outline, joining the first vertex to the last, and does
  // not look at the triangles, so vertex order matters. The corners of a unit square taken in turn
  // sum to length 2, which halves to area 1.
  for (std::size_t i = 0; i < v.size(); ++i) sum += tb::Cross(v[i], v[i == 0 ? v.size() - 1 : i - 1]);
  return tb::Magnitude(sum) * 0.5f;
}

float UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const tb::Mesh* guideMesh, BaseAxis guideAxis,
                                                                     const tb::Mesh* compareMesh,
                                                                     BaseAxis compareAxis) {
  if (!guideMesh || !compareMesh) return 0.0f;
  const auto guide = RecordsAlong(*guideMesh, guideAxis);
  const auto compare = RecordsAlong(*compareMesh, compareAxis);
  if (guide.empty() || compare.empty()) return 0.0f;
  const float lg = guide.back().axisDistanceFromCenter - guide.front().axisDistanceFromCenter;
  const float lc = compare.back().axisDistanceFromCenter - compare.front().axisDistanceFromCenter;
  constexpr int kSamples = 29;
  // Whole steps keep each index in range: 100 records give step 3 and a last index of 84. With
  // fewer than 29 records the step is 0 and each sample reads the first record.
  const std::size_t stepG = guide.size() / kSamples;
  const std::size_t stepC = compare.size() / kSamples;
  float total = 0.0f;
  // Starts at 1 because the 29th share of the total is the length comparison after the loop; 28
  // radius shares plus that one match the final division.
  for (std::size_t i = 1; i < kSamples; ++i) {
    const float rg = guide[stepG * i].radiusFromAxis;
    const float rc = compare[stepC * i].radiusFromAxis;
    // A radius off by the whole guide radius or more adds 0, not a negative share.
    total += tb::Clamp01(1.0f - RelativeDifference(rg - rc, rg));
  }
  // A guide without length cannot be divided by: a compare mesh that is flat too counts as a full
  // match, any other as none.
  const float lengthShare = lg == 0.0f ? RelativeDifference(lc, 0.0f) : std::fabs((lg - lc) / lg) / lg;
  total += tb::Clamp01(1.0f - lengthShare);
  return tb::Clamp01(total / kSamples);
}

float UtilMesh::_CalculateRadiusByAxis(const tb::Vec3& v, BaseAxis axis) {
  switch (axis) {
    case BaseAxis::AxisX:
      return std::sqrt(v.y * v.y + v.z * v.z);
    case BaseAxis::AxisY:
      return std::sqrt(v.x * v.x + v.z * v.z);
    case BaseAxis::AxisZ:
      return std::sqrt(v.x * v.x + v.y * v.y);
  }
  // Reached only by a value outside the three axes; it uses the distance from the origin.
  return tb::Magnitude(v);
}

// The result keeps its sign, so points at -1 and 1 stay two records in the radius comparison. An
// unknown axis gives 0.
float UtilMesh::_CalculateAxisDistanceFromCenter(const tb::Vec3& v, BaseAxis axis) {
  switch (axis) {
    case BaseAxis::AxisX:
      return v.x;
    case BaseAxis::AxisY:
      return v.y;
    case BaseAxis::AxisZ:
      return v.z;
  }
  return 0.0f;
}

// The main entry uses the unclamped layout, so v may pass 1 on a mesh taller than it is deep.
void UtilMesh::UVMapCreateUVMap(tb::Mesh& mesh) { _UVMapCreateUVMain2(mesh); }
void UtilMesh::_UVMapCreateUVMain(tb::Mesh& mesh) { SetMainUV(mesh, true); }
void UtilMesh::_UVMapCreateUVMain2(tb::Mesh& mesh) { SetMainUV(mesh, false); }

// Projects each triangle along the largest part of its face normal: one facing z takes (x, y), one
// facing y takes (x, z), one facing x takes (z, y). Vertices that no projected triangle uses stay
// at zero.
std::vector<tb::Vec2> UtilMesh::_UVMapCreateUV1(tb::Mesh& mesh) {
  const std::vector<tb::Vec3>& v = mesh.vertices();
  std::vector<tb::Vec2> uvs(v.size(), tb::Vec2(0.0f));
  const std::vector<int> triangles = mesh.triangles();
  // The bound skips an incomplete triple at the end of the index list.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int corners[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
    const tb::Vec3& a = v[corners[0]];
    // The sign is dropped because opposite faces share a projection.
    const tb::Vec3 n = glm::abs(tb::Normalized(tb::Cross(v[corners[1]] - a, v[corners[2]] - a)));
    tb::Vec2 (*uvOf)(const tb::Vec3&) = nullptr;
    if (n.x > n.y && n.x > n.z) {
      uvOf = [](const tb::Vec3& p) { return tb::Vec2(p.z, p.y); };
    } else if (n.y > n.x && n.y > n.z) {
      uvOf = [](const tb::Vec3& p) { return tb::Vec2(p.x, p.z); };
    } else if (n.z > n.x && n.z > n.y) {
      uvOf = [](const tb::Vec3& p) { return tb::Vec2(p.x, p.y); };
    } else {
      continue;  // a tie for the largest axis, or a degenerate triangle
    }
    for (int c : corners) uvs[c] = uvOf(v[c]);
  }
  mesh.set_uv(uvs);
  return uvs;
}

std::vector<tb::Vec2> UtilMesh::_UVMapCreateUV2(tb::Mesh& mesh) {
  auto uvs = PerVertex(mesh, [](const tb::Vec3& p) { return tb::Vec2(p.x, p.z); });
  mesh.set_uv(uvs);
  return uvs;
}

std::vector<tb::Vec2> UtilMesh::_UVMapCreateUV3(tb::Mesh& mesh) {
  auto uvs = PerVertex(mesh, [](const tb::Vec3& p) { return tb::Vec2(p.y, p.x); });
  mesh.set_uv(uvs);
  return uvs;
}

std::vector<tb::Vec2> UtilMesh::_UVMapCreateUV4(tb::Mesh& mesh) {
  const std::vector<tb::Vec3>& v = mesh.vertices();
  std::vector<tb::Vec2> uvs;
  uvs.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const tb::Vec3 n = NormalAt(mesh, i);
    // The y test comes first, so a normal of (0.7, 0.7, 0) takes (x, z). A vertex without a normal
    // reads as zero and falls through to (x, y).
    if (std::fabs(n.y) > 0.5f) {
      uvs.emplace_back(v[i].x, v[i].z);
    } else if (std::fabs(n.x) > 0.5f) {
      uvs.emplace_back(v[i].z, v[i].y);
    } else {
      uvs.emplace_back(v[i].x, v[i].y);
    }
  }
  mesh.set_uv(uvs);
  return uvs;
}

// The source goes in as a shared pointer and the caller uses the returned mesh; this method sets
// no coordinates on the source itself.
std::shared_ptr<tb::Mesh> UtilMesh::_UVMapCreateUV6(const std::shared_ptr<tb::Mesh>& mesh) {
  UVGenerator generator;
  generator.SetSource(mesh);
  return generator.Generate();
}

std::vector<tb::Vec2> UtilMesh::_UVMapCreateUV8(tb::Mesh& mesh) {
  auto uvs = UVCalculator::CalculateUVs(mesh.vertices(), 1.0f);
  mesh.set_uv(uvs);
  return uvs;
}

void UtilMesh::_UVMapCreateUV9(tb::Mesh& mesh) {
  const std::vector<tb::Vec3>& v = mesh.vertices();
  std::vector<tb::Vec2> uvs;
  uvs.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const tb::Vec3 n = NormalAt(mesh, i);
    const float root = std::sqrt(n.x * n.x + n.z * n.z);
    // A normal pointing straight up or down has no horizontal part to divide by, so u is 0. With
    // normal (0.6, 0, 0.8) the root is 1, and z = 2 gives u = 1.2.
    uvs.emplace_back(root <= 0.00001f ? 0.0f : v[i].z * n.x / root, v[i].y);
  }
  mesh.set_uv(uvs);
}

void UtilMesh::_UVMapCreateUV10(tb::Mesh& mesh) {
  RandomGenerator& random = RandomGenerator::Instance();
  std::vector<tb::Vec2> uvs;
  uvs.reserve(mesh.vertices().size());
  for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
    // u is drawn in its own statement because the order in which function arguments are evaluated
    // is not fixed; this keeps u ahead of v in the random sequence.
    const float u = random.GetRange(0.0f, 1.0f);
    uvs.emplace_back(u, random.GetRange(0.0f, 1.0f));
  }
  mesh.set_uv(uvs);
}

void UtilMesh::_UVMapCreateUV11(tb::Mesh& mesh) {
  const std::vector<tb::Vec3>& v = mesh.vertices();
  std::vector<tb::Vec2> uvs(v.size(), tb::Vec2(0.0f));
  const std::vector<int> triangles = mesh.triangles();
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const tb::Vec3& a = v[triangles[t]];
    const tb::Vec3& b = v[triangles[t + 1]];
    const tb::Vec3& c = v[triangles[t + 2]];
    // A degenerate triangle looks along zero: identity.
    const tb::Quat q = tb::Inverse(tb::LookRotation(tb::Cross(c - a, b - a)));
    for (std::size_t k = 0; k < 3; ++k) {
      const int index = triangles[t + k];
      // Vertices are turned about the origin without being moved to a corner first, so a
      // triangle's position in the mesh carries into its coordinates.
      const tb::Vec3 p = q * v[index];
      uvs[index] = tb::Vec2(p.x, p.y);
    }
  }
  mesh.set_uv(uvs);
}

void UtilMesh::_CalculateVertexMinMax(std::span<const tb::Vec3> vertices, tb::Vec3& min, tb::Vec3& max) {
  // Starting from the first vertex, not from zero, keeps the origin out of the box: x values 5 to
  // 7 give a minimum of 5. An empty list gives zero for both.
  min = max = vertices.empty() ? tb::Vec3(0.0f) : vertices.front();
  for (const tb::Vec3& v : vertices) {
    min = glm::min(min, v);
    max = glm::max(max, v);
  }
}
