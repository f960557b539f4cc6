/*
 * Checks the geometry, copying, similarity and UV functions of UtilMesh, along with UVCalculator
 * and UVGenerator, on meshes of a few vertices whose results can be worked out from the
 * coordinates. MeshOf builds the inputs; a test then adds just the normals, UV channels or blend
 * shapes it needs. Tests that place components in a scene use a CheckedEngine, and those that draw
 * random numbers create an engine and seed its stream. The remaining tests work on meshes alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UVCalculator.h"
#include "foundation/UVGenerator.h"
#include "foundation/UtilMesh.h"
#include "tests/support/CheckedEngine.h"

namespace {

using Axis = UtilMesh::BaseAxis;

// Builds a mesh named Source, a name the tests of copied names rely on. Without triangles the
// index list isn't set, which suits the functions that read vertices alone.
std::shared_ptr<tb::Mesh> MeshOf(std::vector<tb::Vec3> vertices, std::vector<int> triangles = {}) {
  auto mesh = std::make_shared<tb::Mesh>();
  mesh->name = "Source";
  mesh->set_vertices(std::move(vertices));
  if (!triangles.empty()) mesh->set_triangles(std::move(triangles));
  return mesh;
}

TEST(UtilMeshTest, BoundsAndCentre) {
  struct Case {
    std::vector<tb::Vec3> vertices;
    tb::Vec3 centre, halfSize;
  };
  // The centre is the middle of the bounds, not the mean of the vertices. In the last case x runs
  // from -3 to 1, giving centre -1 and half size 2, while the mean would be about -0.67. No
  // vertices give zeros, and one vertex gives half size 0.
  for (const Case& c : {Case{{}, {0, 0, 0}, {0, 0, 0}}, Case{{{2, 3, 4}}, {2, 3, 4}, {0, 0, 0}},
                        Case{{{0, 0, 0}, {2, 4, 6}}, {1, 2, 3}, {1, 2, 3}},
                        Case{{{1, -1, 0}, {-3, 5, 2}, {0, 0, -2}}, {-1, 2, 0}, {2, 3, 2}}}) {
    // Both outputs start at 9, so a call that fails to write them is caught even where the answer
    // is 0.
    tb::Vec3 centre(9), halfSize(9);
    UtilMesh::GetMeshBounds(c.vertices, centre, halfSize);
    EXPECT_EQ(centre, c.centre);
    EXPECT_EQ(halfSize, c.halfSize);
    EXPECT_EQ(UtilMesh::GetMeshCenter(MeshOf(c.vertices).get()), c.centre);
  }
  tb::Vec3 centre(9), halfSize(9);
  UtilMesh::GetMeshBounds(static_cast<const tb::Mesh*>(nullptr), centre, halfSize);
  EXPECT_EQ(centre + halfSize, tb::Vec3(0));
  EXPECT_EQ(UtilMesh::GetMeshCenter(nullptr), tb::Vec3(0));
}

TEST(UtilMeshTest, DuplicateKeepsEverythingAndNamesTheCopy) {
  auto source = MeshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  // Data in channel 2 shows that the copy isn't limited to the first UV channel.
  source->SetUVs(2, std::vector<tb::Vec2>{{1, 1}, {2, 2}, {3, 3}});
  source->AddBlendShapeFrame("Smile", 100, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}, {}, {});
  // Overwrites the source's bounds, so the maximum of (1, 1, 0) expected on the copy has to come
  // from its vertices.
  source->set_bounds({});

  for (const char* suffix : {"", " (Clone)"}) {
    auto copy = UtilMesh::DuplicateMesh(source.get(), suffix);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->name, std::string("Source") + suffix);
    EXPECT_EQ(copy->vertices(), source->vertices());
    EXPECT_EQ(copy->triangles(), source->triangles());
    EXPECT_EQ(copy->GetUVs(2), source->GetUVs(2));
    ASSERT_EQ(copy->blendShapeCount(), 1);
    EXPECT_EQ(copy->GetBlendShapeFrameWeight(0, 0), 100);
    EXPECT_EQ(copy->bounds().max(), tb::Vec3(1, 1, 0));  // recalculated
  }
  EXPECT_EQ(UtilMesh::DuplicateMesh(nullptr, "x"), nullptr);
}

TEST(UtilMeshTest, SetNewMeshTakesTheFirstHolderInHierarchyOrder) {
  tb::testing::CheckedEngine engine;
  auto mesh = MeshOf({{0, 0, 0}});
  tb::SceneObject* root = tb::SceneObject::Create("Root");
  // Neither the root nor a child holds a mesh component yet, so there is nowhere to put the mesh
  // and the call reports false.
  EXPECT_FALSE(UtilMesh::SetNewMesh(root, mesh));
  EXPECT_FALSE(UtilMesh::SetNewMesh(nullptr, mesh));

  tb::SceneObject* child = tb::SceneObject::Create("Child", root);
  child->SetActive(false);  // inactive objects count
  auto* skinned = child->AddComponent<tb::SkinnedMeshRenderer>();
  // Sits one level below the skinned renderer, so the search meets the renderer first and this
  // filter stays empty.
  auto* deeper = tb::SceneObject::Create("Grandchild", child)->AddComponent<tb::MeshFilter>();
  EXPECT_TRUE(UtilMesh::SetNewMesh(root, mesh));
  EXPECT_EQ(skinned->sharedMesh(), mesh);
  EXPECT_EQ(deeper->sharedMesh(), nullptr);

  auto* own = child->AddComponent<tb::MeshFilter>();  // a filter wins over a renderer on one object
  auto other = MeshOf({{1, 1, 1}});
  EXPECT_TRUE(UtilMesh::SetNewMesh(root, other));
  EXPECT_EQ(own->sharedMesh(), other);
  // One call changes one holder: the renderer keeps the mesh from the earlier call.
  EXPECT_EQ(skinned->sharedMesh(), mesh);
}

TEST(UtilMeshTest, SimilarityScores) {
  tb::Engine engine;  // the random stream is the engine's
  RandomGenerator::Instance().Seed(7);
  // These meshes have no triangles, so their area comes from the vertices. The square measures 1 x
  // 1 and the next mesh 2 x 0.5 in the y-z plane, so both have area 1.
  const auto square = MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const auto sameArea = MeshOf({{0, 0, 0}, {0, 0, 2}, {0, 0.5f, 2}, {0, 0.5f, 0}});
  const auto empty = MeshOf({});
  EXPECT_FLOAT_EQ(UtilMesh::_MeshCompareGetSurfaceAreaOfMesh(square.get()), 1.0f);
  EXPECT_EQ(UtilMesh::_MeshCompareGetSurfaceAreaOfMesh(empty.get()), 0.0f);
  // Repeated because the score has a random part for unlike meshes; equal areas must give exactly
  // 1 on each pass, even along different axes.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(UtilMesh::CalculateMeshSimilarity(square.get(), Axis::AxisX, sameArea.get(), Axis::AxisY), 1.0f);
    // Nothing alike: the random r1, or the floor r2 when that is higher.
    const float unlike = UtilMesh::CalculateMeshSimilarity(square.get(), Axis::AxisX, empty.get(), Axis::AxisX);
    EXPECT_GE(unlike, 0.15f);
    EXPECT_LE(unlike, 0.25f);
    // A guide without area gives a number, not NaN.
    for (const tb::Mesh* compare : {empty.get(), square.get()}) {
      const float score = UtilMesh::CalculateMeshSimilarity(empty.get(), Axis::AxisX, compare, Axis::AxisX);
      // Comparisons with NaN are false, so this condition rejects NaN as well as a score out of
      // range.
      EXPECT_TRUE(score >= 0.15f && score <= 1.0f) << score;
    }
  }

  // Fewer than 29 distinct keys: every sample reads record 0.
  const auto column = MeshOf({{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
  // Matches column at y = 0, where both radii are 1, and differs above it with 9 and 9 against 2
  // and 3. The score is still 1 because the first record alone is read.
  const auto thin = MeshOf({{1, 0, 0}, {9, 1, 0}, {9, 2, 0}});
  EXPECT_FLOAT_EQ(UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(column.get(), Axis::AxisY, thin.get(),
                                                                                 Axis::AxisY),
                  1.0f);
  EXPECT_EQ(UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(column.get(), Axis::AxisY, empty.get(),
                                                                           Axis::AxisY),
            0.0f);
  const auto flat = MeshOf({{0, 0, 0}, {1, 0, 0}});  // no length and no radius along y
  const float flatScore = UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(flat.get(), Axis::AxisY,
                                                                                         column.get(), Axis::AxisY);
  // Zero length and zero radius would invite 0 / 0; the exact score isn't fixed here, just that it
  // is a number.
  EXPECT_FALSE(std::isnan(flatScore));

  // The radius is the distance from the axis: around z, the root of 3 x 3 + 4 x 4 is 5. An axis
  // outside the enum leaves no component out and gives the full length 13, but its distance along
  // the axis is 0.
  EXPECT_FLOAT_EQ(UtilMesh::_CalculateRadiusByAxis({3, 4, 12}, Axis::AxisZ), 5.0f);
  EXPECT_FLOAT_EQ(UtilMesh::_CalculateRadiusByAxis({3, 4, 12}, static_cast<Axis>(7)), 13.0f);
  EXPECT_EQ(UtilMesh::_CalculateAxisDistanceFromCenter({3, 4, 12}, Axis::AxisY), 4.0f);
  EXPECT_EQ(UtilMesh::_CalculateAxisDistanceFromCenter({3, 4, 12}, static_cast<Axis>(7)), 0.0f);
}

TEST(UVMapTest, PerVertexProjections) {
  struct Case {
    const char* name;
    void (*apply)(tb::Mesh&);
    tb::Vec3 normal;
    tb::Vec2 uv;  // of the vertex (1, 2, 3)
  };
  // Each row projects the single vertex (1, 2, 3), so the expected pair tells which coordinates
  // were taken: (1, 3) is x and z, (2, 1) is y and x. UV4 chooses by the normal's largest
  // component and ignores its sign. For UV9 the normal (-3, 0, 4) has length 5, so its x becomes
  // -0.6 and is multiplied by z; v is y. The lambdas capture nothing, which lets them convert to
  // the plain function pointer in Case.
  const std::vector<Case> cases{
      {"UV2", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV2(m); }, {0, 1, 0}, {1, 3}},
      {"UV13", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV13(m); }, {0, 1, 0}, {1, 3}},
      {"UV3", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV3(m); }, {0, 1, 0}, {2, 1}},
      {"UV4 up", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV4(m); }, {0, -1, 0}, {1, 3}},
      {"UV4 side", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV4(m); }, {0.8f, 0.2f, 0}, {3, 2}},
      {"UV4 front", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV4(m); }, {0, 0, 1}, {1, 2}},
      {"UV9", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV9(m); }, {-3, 0, 4}, {-0.6f * 3, 2}},
      {"UV9 vertical", [](tb::Mesh& m) { UtilMesh::_UVMapCreateUV9(m); }, {0, 1, 0}, {0, 2}},
  };
  for (const Case& c : cases) {
    auto mesh = MeshOf({{1, 2, 3}});
    mesh->set_normals({c.normal});
    c.apply(*mesh);
    // Ends the test before uv()[0] is read from an empty list.
    ASSERT_EQ(mesh->uv().size(), 1u) << c.name;
    EXPECT_NEAR(mesh->uv()[0].x, c.uv.x, 1e-5f) << c.name;
    EXPECT_NEAR(mesh->uv()[0].y, c.uv.y, 1e-5f) << c.name;
  }

  auto noNormals = MeshOf({{1, 2, 3}});
  UtilMesh::_UVMapCreateUV4(*noNormals);  // read as zero normals
  // With zero normals no axis leads, and the projection falls back to x and y.
  EXPECT_EQ(noNormals->uv()[0], tb::Vec2(1, 2));

  tb::Engine engine;  // the random stream is the engine's
  RandomGenerator::Instance().Seed(3);
  auto random = MeshOf({{0, 0, 0}, {1, 1, 1}});
  UtilMesh::_UVMapCreateUV10(*random);
  // Random pairs have no fixed expected value, so just the range is checked, with both ends
  // allowed.
  for (const tb::Vec2& uv : random->uv()) EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
}

TEST(UVMapTest, BoxAndBoundsProjections) {
  // Normal (7, 7, 1): a tie for the largest axis leaves the triangle alone;
  // the second triangle faces +z.
  auto mesh = MeshOf({{0, 0, 0}, {1, -1, 0}, {1, 0, -7}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}}, {0, 1, 2, 3, 5, 4});
  const auto uvs = UtilMesh::_UVMapCreateUV1(*mesh);
  // The returned pairs are also stored in the mesh.
  EXPECT_EQ(uvs, mesh->uv());
  // The vertices of the tied triangle keep (0, 0), while vertex 4 of the second triangle gets its
  // own x and y.
  EXPECT_EQ(uvs[1], tb::Vec2(0, 0));
  EXPECT_EQ(uvs[2], tb::Vec2(0, 0));
  EXPECT_EQ(uvs[4], tb::Vec2(6, 5));
  EXPECT_EQ(UtilMesh::_UVMapCreateUV5(*mesh), uvs);

  auto box = MeshOf({{0, 0, 0}, {2, 1, 4}});
  UtilMesh::_UVMapCreateUVMain(*box);
  // The size is 2 x 1 x 4, so u is 2 / 2 and v is 1 / 4: height is measured against depth.
  EXPECT_EQ(box->uv()[1], tb::Vec2(1, 0.25f));  // v over the z extent
  auto tall = MeshOf({{0, 0, 0}, {2, 8, 4}});
  UtilMesh::_UVMapCreateUVMain(*tall);
  // Here v would be 8 / 4 = 2 and is held to 1; UVMapCreateUVMap below keeps the 2.
  EXPECT_EQ(tall->uv()[1], tb::Vec2(1, 1));
  UtilMesh::UVMapCreateUVMap(*tall);  // unclamped
  EXPECT_EQ(tall->uv()[1], tb::Vec2(1, 2));
  auto flat = MeshOf({{0, 0, 0}, {2, 1, 0}});  // no z extent: 0 instead of a division by zero
  UtilMesh::_UVMapCreateUVMain2(*flat);
  EXPECT_EQ(flat->uv()[1], tb::Vec2(1, 0));

  // Rotated into the plane: a triangle in the x-y plane keeps its x and y.
  auto plane = MeshOf({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2});
  UtilMesh::_UVMapCreateUV11(*plane);
  // Compared with a tolerance because the rotation brings rounding.
  EXPECT_NEAR(plane->uv()[1].y, 1.0f, 1e-5f);
  EXPECT_NEAR(plane->uv()[2].x, 1.0f, 1e-5f);
  // Three equal points span no plane and have no normal to rotate by, so x and y are taken
  // unrotated.
  auto degenerate = MeshOf({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {0, 1, 2});
  UtilMesh::_UVMapCreateUV11(*degenerate);
  EXPECT_EQ(degenerate->uv()[0], tb::Vec2(1, 2));
}

TEST(UVCalculatorTest, FacingAndWholeTriangles) {
  using Facing = UVCalculator::Facing;
  struct Case {
    tb::Vec3 v;
    Facing facing;
  };
  // Negative y and z count by their size, so (0, -1, 0) is Up and (0, 0, -1) is Forward. A
  // negative x counts as it stands and loses even to a small z, which makes (-1, 0, 0.1) Forward.
  for (const Case c : {Case{{-1, 0, 0.1f}, Facing::Forward},
                       {{0, -1, 0}, Facing::Up},
                       {{1, 0, 0}, Facing::Right},
                       {{0, 0, -1}, Facing::Forward},
                       {{-4, 0, 0}, Facing::Forward},  // the running maximum starts at the signed x
                       {{0.2f, 0.5f, 0.1f}, Facing::Up}}) {
    EXPECT_EQ(UVCalculator::FacingDirection(c.v), c.facing) << c.v.x << " " << c.v.y << " " << c.v.z;
  }

  // Triangle 1 faces -z (Forward), triangle 2 faces +x (Right), then one leftover.
  const std::vector<tb::Vec3> v{{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 0, 0}, {0, 2, 0}, {0, 0, 2}, {5, 5, 5}};
  const auto uvs = UVCalculator::CalculateUVs(v, 2.0f);
  ASSERT_EQ(uvs.size(), 7u);
  EXPECT_EQ(uvs[1], tb::Vec2(0, 1));  // (x, y) / 2
  EXPECT_EQ(uvs[4], tb::Vec2(1, 0));  // (y, z) / 2
  EXPECT_EQ(uvs[5], tb::Vec2(0, 1));
  // The leftover vertex isn't projected, or it would be (2.5, 2.5); it gets the same pair as the
  // vertex before it. UvCalculator, a separate type whose name differs in one letter's case, gives
  // (0, 0) there.
  EXPECT_EQ(uvs[6], tb::Vec2(0, 1));
  EXPECT_EQ(UvCalculator::CalculateUVs(v, 2.0f)[6], tb::Vec2(0, 0));

  auto mesh = MeshOf(v);
  EXPECT_EQ(UtilMesh::_UVMapCreateUV8(*mesh), UVCalculator::CalculateUVs(v, 1.0f));
}

TEST(UVGeneratorTest, CopiesTheChosenChannelsIntoOneOwnedMesh) {
  auto source = MeshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  // The two channels hold different values, so the copies below show which one they came from.
  source->SetUVs(0, std::vector<tb::Vec2>{{1, 0}, {1, 0}, {1, 0}});
  source->SetUVs(1, std::vector<tb::Vec2>{{0, 2}, {0, 2}, {0, 2}});
  source->set_normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  source->AddBlendShapeFrame("Open", 50, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {}, {});

  UVGenerator generator;
  EXPECT_EQ(generator.Generate(), nullptr);  // no source yet
  generator.SetSource(source);
  const auto first = generator.Generate();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Source (Copied Coords)");
  // By default the first output channel takes the source's second one, and the second output stays
  // empty.
  EXPECT_EQ(first->GetUVs(0), source->GetUVs(1));
  EXPECT_TRUE(first->GetUVs(1).empty());
  EXPECT_EQ(first->triangles(), source->triangles());
  EXPECT_EQ(first->normals(), source->normals());
  EXPECT_EQ(first->blendShapeCount(), 1);

  generator.SetFirst(UVGenerator::Coord::First);
  generator.SetSecond(UVGenerator::Coord::Second);
  const auto second = generator.Generate();
  // The generator fills the same mesh again, so a caller who kept the earlier result sees its
  // contents change. A caller who needs both has to copy the first.
  EXPECT_EQ(second, first);  // refilled, not made anew
  EXPECT_EQ(second->GetUVs(0), source->GetUVs(0));
  EXPECT_EQ(second->GetUVs(1), source->GetUVs(1));
  // Refilling replaces the blend shapes; if they were added to the old ones, the count would grow
  // to 2.
  EXPECT_EQ(second->blendShapeCount(), 1);
  EXPECT_TRUE(UVGenerator::GetCoords(static_cast<UVGenerator::Coord>(9)).empty());

  const auto made = UtilMesh::_UVMapCreateUV6(source);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, source);
  EXPECT_EQ(made->GetUVs(0), source->GetUVs(1));
  // Channels are read back with four components, so a pair that was set as (1, 0) returns with
  // zeros in the last two.
  EXPECT_EQ(source->GetUVs(0)[0], tb::Vec4(1, 0, 0, 0));  // the source is untouched
}

}  // namespace
