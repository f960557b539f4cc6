/*
 * Checks a mesh as plain data, with no scene around it. Most tests start from the same four-vertex
 * quad, change one channel and read it back. A channel that doesn't fit the vertices is refused
 * with a logged error and the earlier data stays in place. Bounds follow the triangles at once,
 * while normals and tangents change only when they are recalculated.
 */
#include "engine/render/Mesh.h"
#include "tests/engine/render/RenderFixture.h"

namespace tb::testing {
namespace {

// A unit quad in the z = 0 plane, facing -Z (clockwise seen from the front).
Mesh Quad() {
  Mesh m;
  m.name = "Quad";
  m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  m.set_uv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // The two triangles share the diagonal from vertex 0 to vertex 2 and turn the same way;
  // reversing one would flip its normal.
  m.set_triangles({0, 1, 2, 0, 2, 3});
  return m;
}

TEST(MeshTest, RecalculatesBoundsNormalsAndTangents) {
  Mesh m = Quad();
  EXPECT_EQ(m.bounds().center, Vec3(0.5f, 0.5f, 0));  // set with the triangles
  EXPECT_EQ(m.bounds().extents, Vec3(0.5f, 0.5f, 0));
  m.RecalculateNormals();
  ASSERT_EQ(m.normals().size(), 4u);
  // Both triangles lie in one plane, so the shared corners get the same exact normal as the
  // others.
  for (const Vec3& n : m.normals()) EXPECT_EQ(n, Vec3(0, 0, -1));
  m.RecalculateTangents();
  ASSERT_EQ(m.tangents().size(), 4u);
  for (const Vec4& t : m.tangents()) {
    EXPECT_NEAR(t.x, 1, 1e-6f);  // u grows along +x
    EXPECT_NEAR(glm::length(Vec3(t)), 1, 1e-6f);
    // The fourth component only carries a sign, the side on which the bitangent lies.
    EXPECT_TRUE(t.w == 1 || t.w == -1);
  }
  // Without UVs a tangent is still a unit vector across the normal.
  Mesh bare;
  // Only positions and triangles are copied, so this mesh has neither UVs nor normals when the
  // tangents are asked for.
  bare.set_vertices(m.vertices());
  bare.set_triangles(m.triangles());
  bare.RecalculateTangents();
  for (const Vec4& t : bare.tangents()) {
    EXPECT_NEAR(glm::length(Vec3(t)), 1, 1e-6f);
    EXPECT_NEAR(t.z, 0, 1e-6f);
  }
}

// The rows are a count that isn't a multiple of three, an index past the four vertices, a negative
// index, and a submesh that doesn't exist yet.
TEST(MeshTest, RefusesBadTrianglesAndChannels) {
  Mesh m = Quad();
  LogCapture log;
  struct Case {
    std::vector<int> tris;
    int sub;
  } bad[] = {{{0, 1}, 0}, {{0, 1, 4}, 0}, {{0, -1, 2}, 0}, {{0, 1, 2}, 1}};
  for (const Case& c : bad) EXPECT_FALSE(m.SetTriangles(c.tris, c.sub));
  // A refused list must leave the quad's own six indices untouched.
  EXPECT_EQ(m.GetTriangles(0).size(), 6u);
  m.set_normals({{0, 0, 1}});  // wrong count
  m.set_uv({{0, 0}});
  EXPECT_TRUE(m.normals().empty());
  EXPECT_EQ(m.uv().size(), 4u);
  // Four refused triangle lists and two refused channels make six errors.
  EXPECT_EQ(log.Count(LogLevel::Error), 6);

  m.set_subMeshCount(2);
  EXPECT_TRUE(m.SetTriangles({1, 2, 3}, 1));
  // triangles() joins all the submeshes: 6 indices from the first and 3 from the second. Asking
  // for a submesh that doesn't exist gives an empty list.
  EXPECT_EQ(m.triangles().size(), 9u);
  EXPECT_TRUE(m.GetTriangles(5).empty());
}

TEST(MeshTest, BlendShapesKeepTheirFrames) {
  Mesh m = Quad();
  // Position deltas are needed for all four vertices, but normal and tangent deltas may be left
  // empty.
  const std::vector<Vec3> up(4, Vec3(0, 0.1f, 0)), none;
  EXPECT_TRUE(m.AddBlendShapeFrame("Smile", 50, up, none, none));
  EXPECT_TRUE(m.AddBlendShapeFrame("Smile", 100, up, up, none));
  EXPECT_TRUE(m.AddBlendShapeFrame("Blink", 100, up, none, none));
  LogCapture log;
  EXPECT_FALSE(m.AddBlendShapeFrame("Smile", 80, up, none, none));        // weight must grow
  EXPECT_FALSE(m.AddBlendShapeFrame("Wide", 10, {Vec3(1)}, none, none));  // one delta per vertex
  EXPECT_FALSE(m.AddBlendShapeFrame("Wide", 10, up, {Vec3(1)}, none));
  // The two refused frames for Wide must not leave an empty shape behind, so only Smile and Blink
  // are counted.
  EXPECT_EQ(m.blendShapeCount(), 2);
  EXPECT_EQ(m.GetBlendShapeIndex("Blink"), 1);
  EXPECT_EQ(m.GetBlendShapeFrameCount(0), 2);
  EXPECT_EQ(m.GetBlendShapeFrameWeight(0, 1), 100);
  std::vector<Vec3> dv, dn, dt;
  m.GetBlendShapeFrameVertices(0, 0, dv, dn, dt);
  EXPECT_EQ(dv, up);
  EXPECT_EQ(dn, std::vector<Vec3>(4, Vec3(0)));  // a frame without normal deltas reads zeros

  const Mesh copy = m;  // meshes copy by value, every channel included
  EXPECT_EQ(copy.GetBlendShapeName(1), "Blink");
  EXPECT_EQ(copy.uv(), m.uv());
}

// Values are kept as four components whatever was passed in: a Vec3 is filled up with 0, and
// reading as Vec2 drops the rest. Channel 1 was simply never set, while channel 4 is out of range
// and also logs an error.
TEST(MeshTest, UVChannelsHoldUpToFourComponents) {
  Mesh m = Quad();
  m.SetUVs(3, std::vector<Vec3>{{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(m.GetUVs(3)[0], Vec4(1, 2, 3, 0));
  std::vector<Vec2> two;
  m.GetUVs(3, two);
  EXPECT_EQ(two[0], Vec2(1, 2));
  EXPECT_TRUE(m.GetUVs(1).empty());
  LogCapture log;
  EXPECT_TRUE(m.GetUVs(4).empty());
  EXPECT_TRUE(log.Has(LogLevel::Error, "UV channel"));
}

}  // namespace
}  // namespace tb::testing
