/*
 * Exercises the render components on scene objects built in the fixture's fresh engine. Its main
 * theme is copy on access: a shared getter returns the object in the slot, while the plain getter
 * swaps in a private copy first, so both agree from then on. The order of the calls therefore
 * matters, because a shared read made after a plain one already sees the copy. The other tests
 * cover property defaults, world-space bounds and index checks on line points.
 */
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace tb::testing {
namespace {

class RendererTest : public RenderTest {
 protected:
  // The list is taken by value and moved on, so a test can pass a braced list and still hold its
  // own pointers for the identity checks.
  MeshRenderer* MakeRenderer(std::vector<std::shared_ptr<Material>> materials) {
    MeshRenderer* r = SceneObject::Create("Part")->AddComponent<MeshRenderer>();
    r->set_sharedMaterials(std::move(materials));
    return r;
  }
};

TEST_F(RendererTest, MaterialIsCopiedOnFirstAccessOnly) {
  auto hint = std::make_shared<Material>("Hint");
  hint->set_color(Color::red);
  MeshRenderer* a = MakeRenderer({hint});
  MeshRenderer* b = MakeRenderer({hint});

  EXPECT_EQ(a->sharedMaterial(), hint);  // reading the shared slot copies nothing
  // Holding the copy here keeps it alive after the slot is reassigned below, so the last
  // comparison cannot be fooled by a new object at a reused address.
  const std::shared_ptr<Material> own = a->material();
  ASSERT_NE(own, hint);
  EXPECT_EQ(own->color(), Color::red);
  EXPECT_EQ(own->name, "Hint (Instance)");
  own->set_color(Color::green);
  EXPECT_EQ(hint->color(), Color::red);
  EXPECT_EQ(a->material(), own);        // the same copy next time
  EXPECT_EQ(a->sharedMaterial(), own);  // and it now sits in the slot
  EXPECT_EQ(b->sharedMaterial(), hint);

  // A newly assigned material is copied again on the next access.
  a->set_material(hint);
  EXPECT_EQ(a->sharedMaterial(), hint);
  // Assigning puts hint itself back in the slot and ends the claim on the earlier copy, so this
  // access makes a third object, different from both.
  EXPECT_NE(a->material(), hint);
  EXPECT_NE(a->material(), own);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotOnce) {
  auto m1 = std::make_shared<Material>("A"), m2 = std::make_shared<Material>("B");
  MeshRenderer* r = MakeRenderer({m1, m2, nullptr});
  const auto copies = r->materials();
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_NE(copies[0], m1);
  EXPECT_NE(copies[1], m2);
  EXPECT_EQ(copies[2], nullptr);
  // The vectors hold pointers, so equality means the very same copies came back. The null slot
  // stays null and keeps its index.
  EXPECT_EQ(r->materials(), copies);
  EXPECT_EQ(r->sharedMaterials(), copies);
}

TEST_F(RendererTest, CloneMakesItsOwnCopy) {
  auto shared = std::make_shared<Material>("Road");
  MeshRenderer* r = MakeRenderer({shared});
  const auto own = r->material();
  SceneObject* clone = engine.Instantiate(*r->object());
  MeshRenderer* rc = clone->GetComponent<MeshRenderer>();
  // The clone starts with the source's private copy in its slot but not with the right to change
  // it, so its first plain access copies again and the source keeps what it had.
  EXPECT_EQ(rc->sharedMaterial(), own);  // fields are copied as they stand
  EXPECT_NE(rc->material(), own);        // but the copy belongs to the source
  EXPECT_EQ(r->material(), own);
}

TEST_F(RendererTest, MaterialPropertiesHaveNeutralDefaults) {
  Material m("M");
  EXPECT_EQ(m.color(), Color::white);
  EXPECT_EQ(m.GetFloat("_Glossiness"), 0.0f);
  EXPECT_EQ(m.GetTexture("_BaseMap"), nullptr);
  EXPECT_EQ(m.GetTextureScale("_BaseMap"), Vec2(1, 1));
  // The getters above have already asked for this property, so this also shows that reading a
  // missing property does not create it.
  EXPECT_FALSE(m.HasProperty("_BaseMap"));
  m.SetTextureScale("_BaseMap", {1, 5});
  m.SetTextureOffset("_BaseMap", {0, -0.7f});
  EXPECT_TRUE(m.HasProperty("_BaseMap"));
  EXPECT_EQ(m.GetTextureOffset("_BaseMap"), Vec2(0, -0.7f));
  EXPECT_EQ(m.mainTextureScale(), Vec2(1, 1));  // another property
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
  auto mesh = std::make_shared<Mesh>();
  mesh->set_vertices({{-1, -1, -1}, {1, 1, 1}});
  mesh->RecalculateBounds();
  MeshRenderer* r = MakeRenderer({});
  EXPECT_EQ(r->bounds().size(), Vec3(0));  // no mesh yet
  r->object()->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
  r->transform()->set_position({10, 0, 0});
  r->transform()->set_localScale({2, 1, 1});
  r->transform()->set_rotation(EulerToQuat({0, 90, 0}));
  // The mesh box has extents (1, 1, 1). Scaling makes them (2, 1, 1), and the quarter turn about y
  // swaps x and z to give (1, 1, 2). The comparisons allow a small error because the rotation is
  // floating-point.
  const Bounds b = r->bounds();
  EXPECT_NEAR(b.center.x, 10, 1e-5f);
  EXPECT_NEAR(b.extents.x, 1, 1e-5f);  // the doubled x now lies along z
  EXPECT_NEAR(b.extents.z, 2, 1e-5f);

  SkinnedMeshRenderer* skin = SceneObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
  skin->set_sharedMesh(mesh);
  SceneObject* bone = SceneObject::Create("Root");
  bone->transform()->set_position({0, 5, 0});
  skin->rootBone = bone->transform();
  // The box is placed by the root bone, not by the skin's own object: the mesh centre (0, 0, 0)
  // moves to (0, 5, 0), and the local centre (1, 0, 0) set below moves to (1, 5, 0).
  EXPECT_EQ(skin->bounds().center, Vec3(0, 5, 0));
  skin->set_localBounds(Bounds({1, 0, 0}, {2, 2, 2}));
  EXPECT_EQ(skin->bounds().center, Vec3(1, 5, 0));
}

TEST_F(RendererTest, LineRendererPoints) {
  LineRenderer* line = SceneObject::Create("Laser")->AddComponent<LineRenderer>();
  line->set_positionCount(2);
  line->SetPosition(1, {0, 0, 10});
  EXPECT_EQ(line->GetPosition(1), Vec3(0, 0, 10));
  // Point 0 was not set and sits at the origin, so the box runs from z 0 to z 10.
  EXPECT_EQ(line->bounds().center, Vec3(0, 0, 5));
  LogCapture log;
  // With two points the valid indices are 0 and 1. The write to 2 and the read of -1 log one error
  // each; the write does not grow the line and the read gives zero.
  line->SetPosition(2, {1, 1, 1});
  EXPECT_EQ(line->GetPosition(-1), Vec3(0));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(RendererTest, MeshFilterCopiesOnAccess) {
  auto mesh = std::make_shared<Mesh>();
  MeshFilter* f = SceneObject::Create("F")->AddComponent<MeshFilter>();
  f->set_sharedMesh(mesh);
  // Meshes follow the same rule as materials: one copy, which then replaces the shared mesh in the
  // filter.
  const auto own = f->mesh();
  EXPECT_NE(own, mesh);
  EXPECT_EQ(f->mesh(), own);
  EXPECT_EQ(f->sharedMesh(), own);
}

}  // namespace
}  // namespace tb::testing
