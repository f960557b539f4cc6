// The block part: looks by material and outline count, visibility,
// physics, bones and its tweens.
#include "blocks/QZBlockPartBase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using MaterialList = QZBlockPartBase::MaterialList;

enum class Look { HintSubset, HintFull, HintOff, Red, Green, Black, Original };

struct LookCase {
  Look look;
  // Expected state of the outline, checked only on parts with exactly one; the colour counts only
  // when this is true.
  bool outline;
  tb::Color color;
  // Pointers to members let this constant table name material sets of a manager that exists only
  // once a test has built its hub. "one" is the set for renderers with one material, "two" for
  // those with two.
  MaterialList MaterialManager::*one;  // null: the original materials
  MaterialList MaterialManager::*two;
};

// Red and green use the same material sets and differ only in the outline colour. Switching a hint
// off must end in the same state as restoring the original look.
const LookCase kLooks[] = {
    {Look::HintSubset, true, tb::Color::white, &MaterialManager::BlockHintSubSet1, &MaterialManager::BlockHintSubSet2},
    {Look::HintFull, true, tb::Color::white, &MaterialManager::BlockHintFullSet1, &MaterialManager::BlockHintFullSet2},
    {Look::HintOff, false, tb::Color::white, nullptr, nullptr},
    {Look::Red, true, tb::Color::red, &MaterialManager::BlockHighlight1, &MaterialManager::BlockHighlight2},
    {Look::Green, true, tb::Color::green, &MaterialManager::BlockHighlight1, &MaterialManager::BlockHighlight2},
    {Look::Black, false, tb::Color::white, &MaterialManager::BlockSilhoulette1, &MaterialManager::BlockSilhoulette2},
    {Look::Original, false, tb::Color::white, nullptr, nullptr},
};

// Maps each look to the call on the part that produces it. There is no default branch, so a new
// enumerator needs its own case here.
void Apply(QZBlockPartBase& part, Look look) {
  switch (look) {
    case Look::HintSubset:
      return part.ShowHint(true, true);
    case Look::HintFull:
      return part.ShowHint(true, false);
    case Look::HintOff:
      return part.ShowHint(false, true);
    case Look::Red:
      return part.SetMaterialRed();
    case Look::Green:
      return part.SetMaterialGreen();
    case Look::Black:
      return part.SetMaterialBlack();
    case Look::Original:
      return part.SetMaterialOriginal();
  }
}

class PartTest : public BlocksTest {
 protected:
  // A part with one mesh renderer of `materials` materials and `outlines` outlines.
  QZBlockPartBase* MakePart(int materials, int outlines, tb::SceneObject* parent = nullptr) {
    tb::SceneObject* o = tb::SceneObject::Create("Part", parent);
    auto* r = o->AddComponent<tb::MeshRenderer>();
    MaterialList list;
    for (int i = 0; i < materials; ++i) list.push_back(std::make_shared<tb::Material>("M" + std::to_string(i)));
    r->set_sharedMaterials(list);
    for (int i = 0; i < outlines; ++i) o->AddComponent<tb::MeshOutline>();
    // Added last, because the part collects the renderers and outlines of its object during its
    // set-up; components added afterwards would be missed.
    return o->AddComponent<QZBlockPartBase>();
  }
};

class LookTest : public PartTest, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

// Checks every look against the number of materials and outlines. The expected list starts as the
// original and is replaced only if the look has a set for that count, so with three materials
// neither the red look before nor the look under test may change anything.
TEST_P(LookTest, MaterialsAndOutlineFollowTheCounts) {
  const auto [lookIndex, materials, outlines] = GetParam();
  const LookCase& c = kLooks[lookIndex];
  QZBlockPartBase* part = MakePart(materials, outlines);
  tb::Renderer* r = part->Renderers()[0].Get();
  const MaterialList original = r->sharedMaterials();
  // A look first, so that "original" must really restore.
  part->SetMaterialRed();
  Apply(*part, c.look);
  const MaterialManager& m = *hub->Materials();
  const MaterialList* expected = &original;
  if (c.one && materials == 1) expected = &(m.*c.one);
  if (c.two && materials == 2) expected = &(m.*c.two);
  if (c.one && materials == 3) expected = &original;  // other counts keep what they show
  EXPECT_EQ(r->sharedMaterials(), *expected);
  const auto found = r->object()->GetComponents<tb::MeshOutline>();
  // The part drives an outline only if there is exactly one. With two, both stay enabled as they
  // were created; with none, the loop below has nothing to check.
  if (outlines == 1) {
    EXPECT_EQ(found[0]->enabled(), c.outline);
    if (c.outline) {
      EXPECT_EQ(found[0]->outlineColor, c.color);
    }
  } else {
    for (const tb::MeshOutline* outline : found) EXPECT_TRUE(outline->enabled());  // never touched
  }
}

// 7 looks x 3 material counts x 3 outline counts make 63 cases. The first range indexes kLooks, so
// it has to grow with that table.
INSTANTIATE_TEST_SUITE_P(Part, LookTest,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Values(1, 2, 3),
                                            ::testing::Values(0, 1, 2)));

TEST_F(PartTest, VisibilityFlagGuardsTheRenderers) {
  QZBlockPartBase* part = MakePart(1, 1);
  tb::Renderer* r = part->Renderers()[0].Get();
  EXPECT_FALSE(part->IsVisible());
  EXPECT_FALSE(r->enabled());
  EXPECT_FALSE(r->object()->GetComponent<tb::MeshOutline>()->enabled());
  part->ShowPartByRender(true);
  EXPECT_TRUE(r->enabled());
  // Switches the renderer off behind the flag's back. ShowPartByRender compares with the flag
  // alone, so the following call changes nothing and the renderer stays off.
  part->_ShowRenderer(false);
  part->ShowPartByRender(true);  // the flag already says visible
  EXPECT_FALSE(r->enabled());
}

// The second renderer entry is null, which ends set-up after one recorded material list. Later
// looks loop over two entries, so they must skip the empty one and not read a second recorded list
// that was never stored.
TEST_F(PartTest, SetUpStoppedByAnEmptyRendererEntryKeepsLooksInBounds) {
  tb::Json json = {{"name", "Part"},
                   {"components",
                    {{{"type", "MeshRenderer"}, {"materials", {{{"asset", "Materials/ToyRed"}}}}},
                     {{"type", "QZBlockPartBase"}, {"_renderer", {{{"ref", "Part"}}, nullptr}}}}}};
  tb::SceneObject* o = Spawn(json);
  auto* part = o->GetComponent<QZBlockPartBase>();
  part->SetMaterialBlack();  // one recorded, one empty entry
  EXPECT_EQ(part->Renderers()[0]->sharedMaterials(), hub->Materials()->BlockSilhoulette1);
  part->SetMaterialOriginal();
  part->ShowPartByRender(true);
  EXPECT_EQ(part->Renderers()[0]->sharedMaterials()[0]->name, "ToyRed");
}

// A new part starts at rest, with a kinematic body and colliders off. Two colliders of different
// types are used so that switching only the first one found would fail.
TEST_F(PartTest, GravitySwitchesTheBodyAndEveryCollider) {
  tb::SceneObject* o = tb::SceneObject::Create("Part");
  o->AddComponent<tb::MeshRenderer>();
  auto* box = o->AddComponent<tb::BoxCollider>();
  auto* sphere = o->AddComponent<tb::SphereCollider>();
  auto* body = o->AddComponent<tb::Rigidbody>();
  auto* part = o->AddComponent<QZBlockPartBase>();
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(box->enabled());
  part->EnableGravity(true);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(box->enabled() && sphere->enabled());
}

// Without a Rigidbody the same calls act on the transform. The two moves take time and are stepped
// to their end, while SetRigidPosition applies at once and needs no frame.
TEST_F(PartTest, RigidMovesFallBackToThePartWithoutABody) {
  QZBlockPartBase* part = MakePart(1, 0);
  part->MoveRigidTo(tb::Vec3(3, 0, 0));
  part->RotateRigidTo(tb::EulerToQuat(tb::Vec3(0, 90, 0)));
  Step(10);  // 0.156 s
  EXPECT_EQ(part->GetRigidPosition(), tb::Vec3(3, 0, 0));
  EXPECT_NEAR(part->transform()->eulerAngles().y, 90.0f, 1e-3f);
  part->SetRigidPosition(tb::Vec3(1, 1, 1));
  EXPECT_EQ(part->transform()->position(), tb::Vec3(1, 1, 1));
}

TEST_F(PartTest, BonesResetOnlyWithAMatchingList) {
  tb::Json json = {
      {"name", "Part"},
      {"components",
       {{{"type", "MeshRenderer"}}, {{"type", "QZBlockPartBase"}, {"_boneRoot", {{"ref", "Part/Root"}}}}}},
      {"children",
       {{{"name", "Root"}, {"children", {{{"name", "Child"}, {"transform", {{"position", {0, 1, 0}}}}}}}}}}};
  auto* part = Spawn(json)->GetComponent<QZBlockPartBase>();
  auto poses = part->GetOriginalBoneTransform();
  // The poses are those of the bone root and its child, in that order, so the list holds 2
  // entries.
  ASSERT_EQ(poses.size(), 2u);
  tb::Transform* child = part->transform()->Find("Root/Child");
  child->set_localPosition(tb::Vec3(5, 5, 5));
  // A list that is one entry short is refused as a whole: the child stays at (5, 5, 5) instead of
  // some bones being reset and others not.
  part->ResetBoneTransform(std::vector<QZTransformValue>(poses.begin(), poses.end() - 1));
  EXPECT_EQ(child->localPosition(), tb::Vec3(5, 5, 5));
  part->ResetBoneTransform(poses);
  EXPECT_EQ(child->localPosition(), tb::Vec3(0, 1, 0));
}

TEST_F(PartTest, ShowUpEndsAtTheScaleOfTheCallAndCallsBackOnce) {
  QZBlockPartBase* part = MakePart(1, 0);
  // A scale other than 1 shows that the tween returns to the scale found at the call: it goes from
  // 0 to 2, not to 1.
  part->transform()->set_localScale(tb::Vec3(2.0f));
  int calls = 0;
  part->ShowEffectShowUp(0.15f, tb::Callback<QZBlockPartBase*>([&](QZBlockPartBase* p) {
                           EXPECT_EQ(p, part);
                           ++calls;
                         }));
  EXPECT_EQ(part->transform()->localScale(), tb::Vec3(0.0f));
  // 20 frames are 0.3125 s, about twice the duration, so a callback that repeated would be counted
  // as well.
  Step(20);
  EXPECT_EQ(part->transform()->localScale(), tb::Vec3(2.0f));
  EXPECT_EQ(calls, 1);
}

TEST_F(PartTest, CentresAndScale) {
  QZBlockPartBase* part = MakePart(1, 0);
  part->transform()->set_position(tb::Vec3(1, 2, 3));
  EXPECT_EQ(part->GetCenterPosition(), tb::Vec3(1, 2, 3));
  EXPECT_EQ(part->GetCenterLocalPosition(), tb::Vec3(0.0f));
  EXPECT_EQ(part->GetMeshCenterOffsetInWorld(), tb::Vec3(0.0f));  // centre at the pivot
  part->ResetOriginalScale(tb::Vec3(2.0f));
  // The factor multiplies the recorded original scale: 2 x 1.5 = 3. It does not build on the
  // current scale, so repeated calls do not add up.
  part->SetScale(1.5f);
  EXPECT_EQ(part->transform()->localScale(), tb::Vec3(3.0f));
  part->SetLayer(8);
  EXPECT_EQ(part->object()->layer(), 8);
}

TEST_F(PartTest, MeshCentreAveragesTheRenderersMeshes) {
  tb::SceneObject* o = tb::SceneObject::Create("Part");
  auto mesh = std::make_shared<tb::Mesh>();
  mesh->set_vertices({tb::Vec3(1, 0, 0), tb::Vec3(3, 0, 0)});
  o->AddComponent<tb::MeshFilter>()->set_sharedMesh(mesh);
  o->AddComponent<tb::MeshRenderer>();
  auto* part = o->AddComponent<QZBlockPartBase>();
  o->transform()->set_localScale(tb::Vec3(2.0f));
  part->RecalculateMeshCenter();
  // The vertices at x = 1 and x = 3 average to 2. The object's scale of 2 is left out, as the
  // offset is in mesh space.
  EXPECT_EQ(part->GetMeshCenterOffset(), tb::Vec3(2, 0, 0));
  // The direction in the world, the length of the mesh-space offset.
  o->transform()->set_localEulerAngles(tb::Vec3(0, 0, 90));
  // Turning by 90 degrees about z carries the offset from (2, 0, 0) to (0, 2, 0). Its length
  // remains 2; with the scale applied it would be 4.
  const tb::Vec3 d = part->GetMeshCenterOffsetInWorld();
  EXPECT_NEAR(d.x, 0.0f, 1e-5f);
  EXPECT_NEAR(d.y, 2.0f, 1e-5f);
}

TEST_F(PartTest, CopyOfATwinRefersToItsOwnInsides) {
  tb::Json json = {{"name", "Twin"},
                   {"components",
                    {{{"type", "QZBlockPartBase"},
                      {"_renderer", {{{"ref", "Twin/Mesh"}}}},
                      {"_posEffectMakeMoney", {{"ref", "Twin/Anchor"}}}}}},
                   {"children",
                    {{{"name", "Mesh"}, {"components", {{{"type", "MeshRenderer"}}}}},
                     {{"name", "Anchor"}, {"transform", {{"position", {0, 1, 0}}}}}}}};
  auto* twin = Spawn(json)->GetComponent<QZBlockPartBase>();
  twin->set_ID(4);
  // References to objects inside the copied tree must point into the copy. After the copy alone
  // moves to x = 5, its anchor at local (0, 1, 0) gives (5, 1, 0); a reference still aimed at the
  // twin would give (0, 1, 0).
  tb::SceneObject* copy = engine->Instantiate(*twin->object());
  auto* part = copy->GetComponent<QZBlockPartBase>();
  copy->transform()->set_position(tb::Vec3(5, 0, 0));
  EXPECT_EQ(part->Renderers()[0]->object()->parent(), copy);
  EXPECT_EQ(part->GetEffectMainPosition(), tb::Vec3(5, 1, 0));
  EXPECT_EQ(part->ID(), QZBlockPartBase::kNoID);  // the play field hands the ID over itself
}

}  // namespace
}  // namespace blockstest
