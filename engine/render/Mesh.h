// Mesh data: vertices with normals, tangents, colours and four UV sets,
// triangles per sub-mesh, blend shapes with frames, bone weights, bind
// poses and bounds, with recalculation of bounds, normals and tangents.
// Mesh filters and skinned renderers share one; mesh utilities copy them.
// Inline or file form ("Meshes/Cube"):
//   {"name": "Quad", "vertices": [[0,0,0], ...], "normals": [...], "uv": [[0,0], ...],
//    "triangles": [0, 1, 2, ...]}   (or "subMeshes": [[...], [...]]; bounds are computed)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace tb {

struct BoneWeight {
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

enum class IndexFormat : int { UInt16 = 0, UInt32 = 1 };

class Mesh : public Asset {
 public:
  static constexpr int kUVChannels = 4;

  IndexFormat indexFormat = IndexFormat::UInt16;

  const std::vector<Vec3>& vertices() const { return vertices_; }
  void set_vertices(std::vector<Vec3> v) { vertices_ = std::move(v); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Per-vertex channels: empty (absent) or one entry per vertex; any other
  // count is refused with an error.
  const std::vector<Vec3>& normals() const { return normals_; }
  void set_normals(std::vector<Vec3> n);
  const std::vector<Vec4>& tangents() const { return tangents_; }  // w = handedness
  void set_tangents(std::vector<Vec4> t);
  const std::vector<Color>& colors() const { return colors_; }
  void set_colors(std::vector<Color> c);
  std::vector<Color32> colors32() const;
  void set_colors32(const std::vector<Color32>& c);

  // UV channel 0..3 as 4D vectors (unused components zero); empty = absent.
  const std::vector<Vec4>& GetUVs(int channel) const;
  void GetUVs(int channel, std::vector<Vec2>& out) const;
  void GetUVs(int channel, std::vector<Vec3>& out) const;
  void GetUVs(int channel, std::vector<Vec4>& out) const { out = GetUVs(channel); }
  void SetUVs(int channel, const std::vector<Vec2>& uvs);
  void SetUVs(int channel, const std::vector<Vec3>& uvs);
  void SetUVs(int channel, std::vector<Vec4> uvs);
  std::vector<Vec2> uv() const {
    std::vector<Vec2> out;
    GetUVs(0, out);
    return out;
  }
  void set_uv(const std::vector<Vec2>& uvs) { SetUVs(0, uvs); }

  // Sub-meshes. Setting a count keeps the first ones and adds empty ones.
  int subMeshCount() const { return static_cast<int>(sub_meshes_.size()); }
  void set_subMeshCount(int count);
  const std::vector<int>& GetTriangles(int subMesh) const;
  // Refused (false, an error) for a bad sub-mesh, a count not divisible by 3
  // or an index outside the vertices. Recalculates bounds when asked.
  bool SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);
  // Every sub-mesh's triangles in order; setting puts them all in one sub-mesh.
  std::vector<int> triangles() const;
  void set_triangles(std::vector<int> t) {
    set_subMeshCount(1);
    SetTriangles(std::move(t), 0);
  }

  // Blend shapes: named, each with frames of increasing weight.
  int blendShapeCount() const { return static_cast<int>(blend_shapes_.size()); }
  std::string GetBlendShapeName(int shape) const;
  int GetBlendShapeIndex(std::string_view name) const;  // -1 if none
  int GetBlendShapeFrameCount(int shape) const;
  float GetBlendShapeFrameWeight(int shape, int frame) const;
  // The frame's deltas, one per vertex (zero when the frame has none).
  void GetBlendShapeFrameVertices(int shape, int frame, std::vector<Vec3>& deltaVertices,
                                  std::vector<Vec3>& deltaNormals, std::vector<Vec3>& deltaTangents) const;
  // Adds a frame to the shape of that name (made if new). Refused with an
  // error when a delta list is neither empty nor one per vertex (vertices
  // may not be empty), or the weight does not exceed the last frame's.
  bool AddBlendShapeFrame(std::string_view name, float weight, std::vector<Vec3> deltaVertices,
                          std::vector<Vec3> deltaNormals, std::vector<Vec3> deltaTangents);
  void ClearBlendShapes() { blend_shapes_.clear(); }

  const std::vector<BoneWeight>& boneWeights() const { return bone_weights_; }
  void set_boneWeights(std::vector<BoneWeight> w);
  const std::vector<Mat4>& bindposes() const { return bind_poses_; }
  void set_bindposes(std::vector<Mat4> p) { bind_poses_ = std::move(p); }

  const Bounds& bounds() const { return bounds_; }
  void set_bounds(const Bounds& b) { bounds_ = b; }
  // Box around the vertices (zero box when there are none).
  void RecalculateBounds();
  // Area-weighted face normals; front faces wind clockwise.
  void RecalculateNormals();
  // From UV set 0 and the normals; a vertex with no usable UV direction
  // gets any tangent perpendicular to its normal.
  void RecalculateTangents();

  // Drops all data; keeps the name.
  void Clear();

  static bool Read(const Json& j, Mesh& m, LoadContext& ctx);
  static void Write(const Mesh& m, Json& out);

 private:
  struct BlendShapeFrame {
    float weight;
    std::vector<Vec3> deltaVertices, deltaNormals, deltaTangents;
  };
  struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
  };
  template <class V>
  bool CheckChannel(const std::vector<V>& channel, const char* what) const;
  const BlendShapeFrame* Frame(int shape, int frame) const;

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec4> tangents_;
  std::vector<Color> colors_;
  std::array<std::vector<Vec4>, kUVChannels> uvs_;
  std::vector<std::vector<int>> sub_meshes_{1};
  std::vector<BlendShape> blend_shapes_;
  std::vector<BoneWeight> bone_weights_;
  std::vector<Mat4> bind_poses_;
  Bounds bounds_;
};

}  // namespace tb
