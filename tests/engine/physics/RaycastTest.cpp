/*
 * Checks ray queries on the colliders: where a ray meets each shape, how hits are ordered and
 * filtered, and what is left out. The tests place objects on the z axis and cast from the origin,
 * mostly without stepping a frame, so the queries have to read the current state of objects and
 * transforms. The last test covers the layer names and bit masks that the filters are built from.
 */
#include "PhysicsFixture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

namespace tb::testing {
namespace {

TEST_F(PhysicsTest, RayHitsEachShapeAtItsSurface) {
  struct Case {
    const char* name;
    std::function<Collider*(SceneObject*)> make;
    Quat rotation;
    // Measured from the origin to the surface of a shape whose object is at z 5. The box turned by
    // 30 degrees meets the ray on a slanted face, at 5 - 0.5 / cos 30, about 4.42.
    float distance;
  } cases[] = {
      {"sphere", [](SceneObject* o) { return o->AddComponent<SphereCollider>(); }, QuatIdentity(), 4.5f},
      {"scaled sphere",
       [](SceneObject* o) {
         // A sphere stays round under uneven scale and takes the largest factor: radius 0.5 times
         // 2 is 1, so the hit is at 4 although the z scale is 1.
         o->transform()->set_localScale(Vec3(1, 2, 1));
         return o->AddComponent<SphereCollider>();
       },
       QuatIdentity(), 4.0f},
      {"box", [](SceneObject* o) { return o->AddComponent<BoxCollider>(); }, QuatIdentity(), 4.5f},
      {"turned box", [](SceneObject* o) { return o->AddComponent<BoxCollider>(); }, AngleAxis(30, Vec3(0, 1, 0)),
       5 - 0.5f / std::cos(30 * kDeg2Rad)},
      {"capsule along z",
       [](SceneObject* o) {
         auto* c = o->AddComponent<CapsuleCollider>();
         // Direction 2 lays the capsule along z, so the ray meets the tip of a cap, 1 unit before
         // the centre.
         c->direction = 2;
         return c;
       },
       QuatIdentity(), 4.0f},
      {"capsule side on",
       [](SceneObject* o) {
         auto* c = o->AddComponent<CapsuleCollider>();
         c->center = Vec3(0, -0.2f, 0);  // the ray meets the cylinder, not a cap
         return c;
       },
       QuatIdentity(), 4.5f},
      {"box centre offset",
       [](SceneObject* o) {
         auto* c = o->AddComponent<BoxCollider>();
         // The offset moves the box's centre to z 4 and its near face to 3.5, while the object
         // stays at 5.
         c->center = Vec3(0, 0, -1);
         return c;
       },
       QuatIdentity(), 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* o = Make(c.name, Vec3(0, 0, 5));
    o->transform()->set_rotation(c.rotation);
    c.make(o);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 2), hit));  // direction need not be unit
    EXPECT_EQ(hit.object, o);
    // The distance is in world units whatever the direction's length; with a direction of length
    // 2, an unscaled ray parameter would read 2.25 where 4.5 is expected.
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
    // The near face of each shape faces back along the object's forward.
    EXPECT_NEAR(glm::length(hit.normal + c.rotation * Vec3(0, 0, 1)), 0, 1e-4f);
    // Without this the next case could hit the old shape first: the scaled sphere at 4 would hide
    // the box at 4.5.
    DestroyImmediate(o);
  }
}

TEST_F(PhysicsTest, RaycastAllIsSortedAndFilteredByMaskAndLength) {
  // The boxes are created out of order, far before near, so a sorted result cannot come from the
  // order of creation.
  Box("far", Vec3(0, 0, 9))->object()->set_layer(9);
  Box("near", Vec3(0, 0, 3));
  Box("mid", Vec3(0, 0, 6))->object()->set_layer(Layers::NameToLayer("LayerTouchByDrag"));
  Box("aside", Vec3(4, 0, 6));
  auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.object->name());
    return out;
  };
  const Vec3 o(0.0f), fwd(0, 0, 1);
  struct Case {
    // Length is compared with the distance to the surface, not to the centre. The near faces are
    // at 2.5, 5.5 and 8.5, so 6 reaches two boxes and 2 reaches none.
    float length;
    // A bit per layer. A name that no layer has adds no bit, so that mask is 0 and nothing is hit.
    int mask;
    std::vector<std::string> hits;
  } cases[] = {
      {Physics::kInfinity, Physics::kAllLayers, {"near", "mid", "far"}},
      {6, Physics::kAllLayers, {"near", "mid"}},
      {2, Physics::kAllLayers, {}},
      {Physics::kInfinity, Layers::GetMask("LayerTouchByDrag"), {"mid"}},
      {Physics::kInfinity, Layers::GetMask("Default") | Layers::MaskOf(9), {"near", "far"}},
      {Physics::kInfinity, Layers::GetMask("NoSuchLayer"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(names(Physics::RaycastAll(o, fwd, c.length, c.mask)), c.hits);
    RaycastHit first;
    // The single query must agree with the sorted list, both on whether there is a hit and on
    // which one is first.
    EXPECT_EQ(Physics::Raycast(o, fwd, first, c.length, c.mask), !c.hits.empty());
    if (!c.hits.empty()) {
      EXPECT_EQ(first.object->name(), c.hits.front());
    }
  }
}

TEST_F(PhysicsTest, RaySkipsWhatIsOffOrBehindOrAroundTheOrigin) {
  BoxCollider* off = Box("off", Vec3(0, 0, 2));
  off->set_enabled(false);
  SphereCollider* hidden = Ball("hidden", Vec3(0, 0, 3));
  hidden->object()->SetActive(false);
  Box("behind", Vec3(0, 0, -3));
  // Spans -1.5 to 1.5 and so holds the ray's origin. A shape that the ray starts inside is not
  // hit, or it would hide everything further on.
  Box("around", Vec3(0.0f), Vec3(3.0f));
  SphereCollider* trigger = Ball("trigger", Vec3(0, 0, 4));
  trigger->isTrigger = true;
  Box("target", Vec3(0, 0, 6));

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.object->name(), "trigger") << "triggers are hit by default";
  // With triggers left out, the ray passes the one at z 4 and goes on to the target.
  Physics::set_queriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.object->name(), "target");
  EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0.0f), hit)) << "zero direction";
  EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1), -1.0f)) << "negative length";

  // Enabling takes effect on the very next query, without a step in between. Its face at z 1.5 is
  // now the nearest.
  off->set_enabled(true);
  EXPECT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.object->name(), "off");
}

TEST_F(PhysicsTest, RaySeesTransformsAsTheyAreNow) {
  BoxCollider* b = Box("b", Vec3(10, 0, 0));
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1), hit));
  // No frame runs between the move and the cast, so the query itself has to pick up the new
  // position.
  b->transform()->set_position(Vec3(0, 0, 8));
  ASSERT_TRUE(Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider, b);
  EXPECT_EQ(hit.transform(), b->transform());
  EXPECT_FLOAT_EQ(hit.distance, 7.5f);
  RaycastHit own;
  // Asks this one collider only. The ray comes from z 20 and meets the far face at 8.5, a distance
  // of 11.5, so the length of 11 below falls just short.
  EXPECT_TRUE(b->Raycast(Vec3(0, 0, 20), Vec3(0, 0, -1), own, 20));
  EXPECT_FLOAT_EQ(own.distance, 11.5f);
  EXPECT_FALSE(b->Raycast(Vec3(0, 0, 20), Vec3(0, 0, -1), own, 11));
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::GetMask("UI"), 32);
  EXPECT_EQ(Layers::NameToLayer("nope"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(Layers::LayerToName(4), "Water");
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
  // Layers 0 and 4 give bits 1 and 16; the unknown name is skipped without spoiling the rest.
  EXPECT_EQ(Layers::GetMask("Default", "Water", "nope"), 1 | 16);
  // Layer 31 uses the sign bit, so its mask is a negative int. Test masks with & and not with > 0.
  EXPECT_EQ(Layers::MaskOf(31), static_cast<int>(0x80000000u));

  EXPECT_TRUE(Layers::SetName(12, "Pickups"));
  EXPECT_EQ(Layers::NameToLayer("Pickups"), 12);
  LogCapture logs;
  // A name can belong to one layer only, and the index must be below 32. Both refusals log an
  // error, which the count of 2 confirms.
  EXPECT_FALSE(Layers::SetName(13, "Pickups"));
  EXPECT_FALSE(Layers::SetName(32, "Other"));
  EXPECT_EQ(logs.Count(LogLevel::Error), 2);
  EXPECT_TRUE(Layers::SetName(12, ""));
  EXPECT_EQ(Layers::NameToLayer("Pickups"), -1);
}

}  // namespace
}  // namespace tb::testing
