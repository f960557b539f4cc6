/*
 * Holds mesh geometry as parallel arrays with one entry per vertex, plus triangle lists per
 * sub-mesh and blend shape frames. The setters compare sizes and indices with the current
 * vertices, so vertices have to be in place before the other data. An empty optional channel means
 * that the mesh has none. Bounds, normals and tangents can be derived from the geometry by the
 * Recalculate methods. Read makes its own checks so that errors are reported through the load
 * context, and Write produces JSON in the form that Read accepts.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/FieldReading.h"
#include "engine/math/Vector.h"
#include "engine/render/ColorField.h"

namespace tb {

namespace {

// These empty lists give the getters something to return by reference when the sub-mesh or channel
// does not exist.
const std::vector<int> kNoTriangles;
const std::vector<Vec4> kNoUVs;

bool ValidChannel(int channel) {
  if (channel >= 0 && channel < Mesh::kUVChannels) return true;
  LogError("Mesh: UV channel " + std::to_string(channel) + " out of range 0..3");
  return false;
}

// Gives each vertex the blended normal of the triangles that use it. Indices are not checked here,
// so they must already lie within the vertices. For corners (0, 0, 0), (0, 1, 0), (1, 0, 0) the
// cross product is (0, 0, -1): the order of the corners decides which side the normal points to.
std::vector<Vec3> FaceNormals(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
  std::vector<Vec3> sum(vertices.size(), Vec3(0.0f));
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // Unnormalised: its length is twice the area, which weights the blend.
    const Vec3 n = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    sum[a] += n;
    sum[b] += n;
    sum[c] += n;
  }
  for (Vec3& n : sum) n = Normalized(n);
  return sum;
}

Vec3 AnyPerpendicular(const Vec3& n) {
  // The helper axis must not be parallel to n. For a unit n with |x| of 0.9 or more, |y| is at
  // most about 0.44, so the Y axis will do; otherwise the X axis is far enough away.
  const Vec3 axis = std::fabs(n.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  return Normalized(Cross(axis, n));
}

}  // namespace

// An empty channel passes, since it means "not present"; otherwise the sizes must match. The
// setters move their argument in only after this check, so a refused channel leaves the old data
// in place.
template <class V>
bool Mesh::CheckChannel(const std::vector<V>& channel, const char* what) const {
  if (channel.empty() || channel.size() == vertices_.size()) return true;
  LogError("Mesh \"" + name + "\": " + std::to_string(channel.size()) + " " + what + " for " +
           std::to_string(vertices_.size()) + " vertices");
  return false;
}

void Mesh::set_normals(std::vector<Vec3> n) {
  if (CheckChannel(n, "normals")) normals_ = std::move(n);
}
void Mesh::set_tangents(std::vector<Vec4> t) {
  if (CheckChannel(t, "tangents")) tangents_ = std::move(t);
}
void Mesh::set_colors(std::vector<Color> c) {
  if (CheckChannel(c, "colours")) colors_ = std::move(c);
}
void Mesh::set_boneWeights(std::vector<BoneWeight> w) {
  if (CheckChannel(w, "bone weights")) bone_weights_ = std::move(w);
}

std::vector<Color32> Mesh::colors32() const {
  std::vector<Color32> out;
  out.reserve(colors_.size());
  for (const Color& c : colors_) out.push_back(ToColor32(c));
  return out;
}

// Goes through set_colors, so the size check applies to byte colours as well.
void Mesh::set_colors32(const std::vector<Color32>& c) {
  std::vector<Color> out;
  out.reserve(c.size());
  for (const Color32& x : c) out.push_back(ToColor(x));
  set_colors(std::move(out));
}

const std::vector<Vec4>& Mesh::GetUVs(int channel) const { return ValidChannel(channel) ? uvs_[channel] : kNoUVs; }

void Mesh::GetUVs(int channel, std::vector<Vec2>& out) const {
  out.clear();
  for (const Vec4& v : GetUVs(channel)) out.emplace_back(v);
}

void Mesh::GetUVs(int channel, std::vector<Vec3>& out) const {
  out.clear();
  for (const Vec4& v : GetUVs(channel)) out.emplace_back(v);
}

void Mesh::SetUVs(int channel, const std::vector<Vec2>& uvs) {
  std::vector<Vec4> v;
  v.reserve(uvs.size());
  for (const Vec2& u : uvs) v.emplace_back(u, 0.0f, 0.0f);
  // Moving a Vec4 vector selects the Vec4 overload, where the channel and size checks are made.
  SetUVs(channel, std::move(v));
}

void Mesh::SetUVs(int channel, const std::vector<Vec3>& uvs) {
  std::vector<Vec4> v;
  v.reserve(uvs.size());
  for (const Vec3& u : uvs) v.emplace_back(u, 0.0f);
  SetUVs(channel, std::move(v));
}

void Mesh::SetUVs(int channel, std::vector<Vec4> uvs) {
  if (ValidChannel(channel) && CheckChannel(uvs, "UVs")) uvs_[channel] = std::move(uvs);
}

// Growing adds empty sub-meshes and shrinking drops the last ones with their triangles. A negative
// count is taken as 0.
void Mesh::set_subMeshCount(int count) { sub_meshes_.resize(static_cast<std::size_t>(std::max(count, 0))); }

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
  return sub_meshes_[subMesh];
}

// Replaces the triangles of an existing sub-mesh; it does not add one, so set_subMeshCount has to
// come first for a higher index. Every check precedes the assignment, so a refused list changes
// nothing. With 4 vertices, indices 0 to 3 are accepted and 4 is refused.
bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds) {
  const std::string who = "Mesh \"" + name + "\": ";
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    LogError(who + "sub-mesh " + std::to_string(subMesh) + " out of range");
    return false;
  }
  if (triangles.size() % 3 != 0) {
    LogError(who + "triangle list length " + std::to_string(triangles.size()) + " is not a multiple of 3");
    return false;
  }
  for (int i : triangles)
    if (i < 0 || i >= vertexCount()) {
      LogError(who + "triangle index " + std::to_string(i) + " outside " + std::to_string(vertexCount()) + " vertices");
      return false;
    }
  sub_meshes_[subMesh] = std::move(triangles);
  if (calculateBounds) RecalculateBounds();
  return true;
}

// Joins the lists in sub-mesh order. The indices need no offset because all sub-meshes refer to
// the same vertex array.
std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& s : sub_meshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

std::string Mesh::GetBlendShapeName(int shape) const {
  return shape >= 0 && shape < blendShapeCount() ? blend_shapes_[shape].name : std::string();
}

int Mesh::GetBlendShapeIndex(std::string_view n) const {
  for (int i = 0; i < blendShapeCount(); ++i)
    if (blend_shapes_[i].name == n) return i;
  return -1;
}

int Mesh::GetBlendShapeFrameCount(int shape) const {
  return shape >= 0 && shape < blendShapeCount() ? static_cast<int>(blend_shapes_[shape].frames.size()) : 0;
}

const Mesh::BlendShapeFrame* Mesh::Frame(int shape, int frame) const {
  // The frame count is 0 for a shape that does not exist, so this one test covers a bad shape as
  // well as a bad frame.
  if (frame < 0 || frame >= GetBlendShapeFrameCount(shape)) return nullptr;
  return &blend_shapes_[shape].frames[frame];
}

float Mesh::GetBlendShapeFrameWeight(int shape, int frame) const {
  const BlendShapeFrame* f = Frame(shape, frame);
  return f ? f->weight : 0.0f;
}

void Mesh::GetBlendShapeFrameVertices(int shape, int frame, std::vector<Vec3>& dv, std::vector<Vec3>& dn,
                                      std::vector<Vec3>& dt) const {
  const BlendShapeFrame* f = Frame(shape, frame);
  const std::size_t n = vertices_.size();
  // Each output ends up with one entry per vertex. It stays all zeros when the frame does not
  // exist, when the frame has no such deltas, or when their number no longer matches the vertex
  // count.
  auto fill = [n](const std::vector<Vec3>* src, std::vector<Vec3>& out) {
    out.assign(n, Vec3(0.0f));
    if (src && src->size() == n) out = *src;
  };
  fill(f ? &f->deltaVertices : nullptr, dv);
  fill(f ? &f->deltaNormals : nullptr, dn);
  fill(f ? &f->deltaTangents : nullptr, dt);
}

// Appends a frame to the named shape, creating the shape with its first frame. Vertex deltas are
// required, while normal and tangent deltas may be empty.
bool Mesh::AddBlendShapeFrame(std::string_view shapeName, float weight, std::vector<Vec3> dv, std::vector<Vec3> dn,
                              std::vector<Vec3> dt) {
  const std::string who = "Mesh \"" + name + "\": blend shape \"" + std::string(shapeName) + "\": ";
  if (vertices_.empty() || dv.size() != vertices_.size() || !CheckChannel(dn, "normal deltas") ||
      !CheckChannel(dt, "tangent deltas")) {
    LogError(who + "needs one vertex delta per vertex");
    return false;
  }
  int index = GetBlendShapeIndex(shapeName);
  // Weights must strictly increase within a shape: after a frame at 50, one at 100 is accepted and
  // another at 50 is refused. Calling back() is valid because a shape is only created together
  // with a frame, after all checks have passed.
  if (index >= 0 && weight <= blend_shapes_[index].frames.back().weight) {
    LogError(who + "frame weights must increase");
    return false;
  }
  if (index < 0) {
    blend_shapes_.push_back({std::string(shapeName), {}});
    index = blendShapeCount() - 1;
  }
  blend_shapes_[index].frames.push_back({weight, std::move(dv), std::move(dn), std::move(dt)});
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex keeps the origin out of the box. All vertices count, including
  // those that no triangle uses.
  Vec3 lo = vertices_.front(), hi = vertices_.front();
  for (const Vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

// Works on the triangles of all sub-meshes together, so a vertex shared between two sub-meshes
// gets a normal blended across both.
void Mesh::RecalculateNormals() { normals_ = FaceNormals(vertices_, triangles()); }

// Derives tangents from the way the first UV channel runs across each triangle. Directions are
// summed per vertex, then made perpendicular to the normal.
void Mesh::RecalculateTangents() {
  const std::vector<int> tris = triangles();
  // Existing normals are preferred. Computed ones serve only this calculation and are not stored
  // in the mesh.
  const std::vector<Vec3> normals = normals_.empty() ? FaceNormals(vertices_, tris) : normals_;
  const std::vector<Vec4>& uv = uvs_[0];
  std::vector<Vec3> tan1(vertices_.size(), Vec3(0.0f)), tan2(vertices_.size(), Vec3(0.0f));
  // Without matching UVs the sums stay zero, so the last loop gives each vertex an arbitrary
  // perpendicular tangent with w = 1.
  if (uv.size() == vertices_.size()) {
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
      const Vec3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
      const float s1 = uv[b].x - uv[a].x, s2 = uv[c].x - uv[a].x;
      const float t1 = uv[b].y - uv[a].y, t2 = uv[c].y - uv[a].y;
      // The edges satisfy e1 = s1 * T + t1 * B and e2 = s2 * T + t2 * B, and this is the
      // determinant for solving T and B. With UVs (0, 0), (1, 0), (0, 1) it is 1, so sdir is e1
      // and tdir is e2.
      const float det = s1 * t2 - s2 * t1;
      if (det == 0.0f) continue;  // degenerate UVs say nothing about direction
      const float r = 1.0f / det;
      const Vec3 sdir = (e1 * t2 - e2 * t1) * r;
      const Vec3 tdir = (e2 * s1 - e1 * s2) * r;
      for (int i : {a, b, c}) {
        tan1[i] += sdir;
        tan2[i] += tdir;
      }
    }
  }
  tangents_.resize(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vec3& n = normals[i];
    // Removes the part of the summed direction that lies along the normal. If nothing is left, any
    // perpendicular is used so that the tangent still has a direction.
    Vec3 t = Normalized(tan1[i] - n * Dot(n, tan1[i]));
    if (t == Vec3(0.0f)) t = AnyPerpendicular(n);
    // The sign records whether Cross(n, t) agrees with the direction of growing V. Mirrored UVs
    // give -1, which lets a reader rebuild the bitangent as Cross(n, t) * w.
    const float w = Dot(Cross(n, t), tan2[i]) < 0.0f ? -1.0f : 1.0f;
    tangents_[i] = Vec4(t, w);
  }
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  for (auto& u : uvs_) u.clear();
  // One empty sub-mesh remains, so SetTriangles on sub-mesh 0 works straight after clearing. The
  // name is kept.
  sub_meshes_.assign(1, {});
  blend_shapes_.clear();
  bone_weights_.clear();
  bind_poses_.clear();
  bounds_ = Bounds();
}

namespace {

// A list of 2..4 numbers per vertex, padded with zeros.
bool ReadUVList(const Json& j, std::vector<Vec4>& out, LoadContext& ctx) {
  if (!j.is_array()) return ctx.Fail("expected an array of UVs");
  out.clear();
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope s(ctx, std::to_string(i));
    const Json& e = j[i];
    if (!e.is_array() || e.size() < 2 || e.size() > 4) return ctx.Fail("expected 2 to 4 numbers");
    Vec4 v(0.0f);
    for (std::size_t k = 0; k < e.size(); ++k) {
      if (!e[k].is_number()) return ctx.Fail("expected 2 to 4 numbers");
      LoadContext::Scope sk(ctx, std::to_string(k));
      if (!FieldTraits<float>::Read(e[k], v[static_cast<int>(k)], ctx)) return false;
    }
    out.push_back(v);
  }
  return true;
}

// The position in this list is the channel number, so "uv2" is channel 1.
constexpr const char* kUVKeys[Mesh::kUVChannels] = {"uv", "uv2", "uv3", "uv4"};

}  // namespace

// Vertices are read first because every later size and index is checked against their number. The
// name, vertices and UVs go straight into m, so a false return can leave it partly filled.
bool Mesh::Read(const Json& j, Mesh& m, LoadContext& ctx) {
  if (!CheckKeys(
          j, {"name", "vertices", "normals", "tangents", "colors", "uv", "uv2", "uv3", "uv4", "triangles", "subMeshes"},
          ctx))
    return false;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::vector<Color> colors;
  if (!ReadOptional(j, "name", m.name, ctx) || !ReadOptional(j, "vertices", m.vertices_, ctx) ||
      !ReadOptional(j, "normals", normals, ctx) || !ReadOptional(j, "tangents", tangents, ctx) ||
      !ReadOptional(j, "colors", colors, ctx))
    return false;
  const std::size_t n = m.vertices_.size();
  auto per_vertex = [&](const char* key, std::size_t size) {
    // A size of 0 stands for a channel left out. UV lists are stricter: once the key is present,
    // the list must match the vertex count.
    if (size == 0 || size == n) return true;
    LoadContext::Scope s(ctx, key);
    return ctx.Fail("expected one entry per vertex (" + std::to_string(n) + ")");
  };
  if (!per_vertex("normals", normals.size()) || !per_vertex("tangents", tangents.size()) ||
      !per_vertex("colors", colors.size()))
    return false;
  m.normals_ = std::move(normals);
  m.tangents_ = std::move(tangents);
  m.colors_ = std::move(colors);
  for (int c = 0; c < kUVChannels; ++c) {
    auto it = j.find(kUVKeys[c]);
    if (it == j.end()) continue;
    LoadContext::Scope s(ctx, kUVKeys[c]);
    if (!ReadUVList(*it, m.uvs_[c], ctx)) return false;
    if (m.uvs_[c].size() != n) return ctx.Fail("expected one entry per vertex (" + std::to_string(n) + ")");
  }
  std::vector<std::vector<int>> subs;
  if (j.contains("triangles") && j.contains("subMeshes"))
    return ctx.Fail("give \"triangles\" or \"subMeshes\", not both");
  if (j.contains("triangles")) {
    // "triangles" is the short form for a single sub-mesh; "subMeshes" gives a list of such lists.
    subs.emplace_back();
    if (!ReadOptional(j, "triangles", subs[0], ctx)) return false;
  } else if (!ReadOptional(j, "subMeshes", subs, ctx)) {
    return false;
  }
  // A mesh with no triangles still gets one empty sub-mesh, as after Clear.
  if (subs.empty()) subs.emplace_back();
  for (std::size_t s = 0; s < subs.size(); ++s) {
    LoadContext::Scope sc(ctx, j.contains("triangles") ? "triangles" : "subMeshes/" + std::to_string(s));
    if (subs[s].size() % 3 != 0) return ctx.Fail("length is not a multiple of 3");
    for (int i : subs[s])
      if (i < 0 || static_cast<std::size_t>(i) >= n)
        return ctx.Fail("index " + std::to_string(i) + " outside the vertices");
  }
  m.sub_meshes_ = std::move(subs);
  // Bounds are not part of the JSON, so they are worked out from the vertices just read.
  m.RecalculateBounds();
  return true;
}

void Mesh::Write(const Mesh& m, Json& out) {
  Json j{{"name", m.name}, {"vertices", WriteField(m.vertices_)}};
  if (!m.normals_.empty()) j["normals"] = WriteField(m.normals_);
  if (!m.tangents_.empty()) j["tangents"] = WriteField(m.tangents_);
  if (!m.colors_.empty()) j["colors"] = WriteField(m.colors_);
  for (int c = 0; c < kUVChannels; ++c)
    if (!m.uvs_[c].empty()) j[kUVKeys[c]] = WriteField(m.uvs_[c]);
  // Triangles are always written in the list form, even for a single sub-mesh, so "triangles"
  // never appears beside it, a pairing Read refuses.
  j["subMeshes"] = WriteField(m.sub_meshes_);
  out = std::move(j);
}

}  // namespace tb
