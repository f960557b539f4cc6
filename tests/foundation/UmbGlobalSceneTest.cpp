/*
 * Checks the UmbGlobal helpers that work on a live scene: finding and caching a controller by
 * type, searching children for a component, and resetting transforms and rigid bodies. The empty
 * component types serve only as things to search for. The fixture's engine provides the scene in
 * which objects are created, deactivated and destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/UmbGlobal.h"
#include "tests/support/CheckedEngine.h"

namespace {

class FakeController : public tb::Component {};
class Marker : public tb::Component {};

// Tolerates 1e-4 in each component, since world values under a turned and scaled parent carry
// rounding errors.
MATCHER_P(Near, v, "") { return glm::all(glm::lessThan(glm::abs(arg - v), tb::Vec3(1e-4f))); }

class UmbGlobalSceneTest : public ::testing::Test {
 protected:
  tb::testing::CheckedEngine engine;
};

TEST_F(UmbGlobalSceneTest, ControllerLookupCachesWhileTheControllerLives) {
  // Finding nothing is not remembered: the same call succeeds below once an active controller
  // exists.
  EXPECT_EQ(UmbGlobal::GetControllerGame<FakeController>(), nullptr);
  tb::SceneObject* hidden = tb::SceneObject::Create("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<FakeController>();
  EXPECT_EQ(UmbGlobal::FindControllerGame<FakeController>(), nullptr);  // active objects only

  FakeController* first = tb::SceneObject::Create("First")->AddComponent<FakeController>();
  EXPECT_EQ(UmbGlobal::GetControllerGame<FakeController>(), first);
  first->object()->SetActive(false);  // the cache still holds it
  // Get and Find differ here: Get answers from its cache although the object is inactive, while
  // Find searches the scene anew and skips it.
  EXPECT_EQ(UmbGlobal::GetControllerGame<FakeController>(), first);
  EXPECT_EQ(UmbGlobal::FindControllerGame<FakeController>(), nullptr);

  // Destroying the controller voids the cached entry, so the next Get searches again and finds the
  // second one instead of returning a dead pointer.
  tb::DestroyImmediate(first->object());
  FakeController* second = tb::SceneObject::Create("Second")->AddComponent<FakeController>();
  EXPECT_EQ(UmbGlobal::GetControllerGame<FakeController>(), second);
}

TEST_F(UmbGlobalSceneTest, FindChildLooksAtAllChildrenBeforeAnyGrandchild) {
  tb::SceneObject* root = tb::SceneObject::Create("Root");
  root->AddComponent<Marker>();  // never the answer: the root itself is not examined
  tb::SceneObject* early = tb::SceneObject::Create("Early", root);
  Marker* deep = tb::SceneObject::Create("Deep", early)->AddComponent<Marker>();
  tb::SceneObject* late = tb::SceneObject::Create("Late", root);
  late->SetActive(false);  // inactive children count
  Marker* direct = late->AddComponent<Marker>();

  EXPECT_EQ(UmbGlobal::FindChild<Marker>(root->transform(), false), direct);
  // Even with recursion, Late's marker wins over Deep, although Deep hangs under the earlier
  // child: direct children are all examined before the search goes down a level.
  EXPECT_EQ(UmbGlobal::FindChild<Marker>(root->transform(), true), direct);
  EXPECT_EQ(UmbGlobal::FindChild<Marker>(early->transform(), false), deep);
  EXPECT_EQ(UmbGlobal::FindChild<Marker>(late->transform(), true), nullptr);
  // Without Late, the only marker below the root is a grandchild, so the recursion flag now
  // decides between null and deep.
  tb::DestroyImmediate(late);
  EXPECT_EQ(UmbGlobal::FindChild<Marker>(root->transform(), false), nullptr);  // no grandchild without recursion
  EXPECT_EQ(UmbGlobal::FindChild<Marker>(root->transform(), true), deep);
  EXPECT_EQ(UmbGlobal::FindChild<Marker>(nullptr, true), nullptr);
}

TEST_F(UmbGlobalSceneTest, ResetsAndStops) {
  tb::SceneObject* parent = tb::SceneObject::Create("Parent");
  parent->transform()->set_position({1, 2, 3});
  // The turn, offset and scale of the parent make local and world values differ, so a reset done
  // in the wrong space would show.
  parent->transform()->set_localEulerAngles({0, 90, 0});
  parent->transform()->set_localScale({2, 2, 2});
  tb::Transform* t = tb::SceneObject::Create("Child", parent)->transform();
  // Changes position, rotation and scale together, so each reset starts from a transform with
  // nothing at its default.
  auto disturb = [t] {
    t->set_localPosition({4, 5, 6});
    t->set_localEulerAngles({10, 20, 30});
    t->set_localScale({3, 3, 3});
  };

  disturb();
  UmbGlobal::ResetLocalTransform(t);
  // A zero local position puts the child exactly on its parent, at (1, 2, 3) in world space.
  EXPECT_THAT(t->position(), Near(tb::Vec3(1, 2, 3)));
  EXPECT_EQ(t->localScale(), tb::Vec3(1));

  disturb();
  UmbGlobal::ResetTransform(t);
  // This reset works in world space: the child goes to the origin with no world rotation, despite
  // its parent. Its scale is still reset locally, to 1 under a parent scaled by 2.
  EXPECT_THAT(t->position(), Near(tb::Vec3(0)));
  EXPECT_THAT(t->eulerAngles(), Near(tb::Vec3(0)));
  EXPECT_EQ(t->localScale(), tb::Vec3(1));

  tb::Rigidbody* body = t->object()->AddComponent<tb::Rigidbody>();
  body->velocity = {1, 2, 3};
  body->angularVelocity = {4, 5, 6};
  UmbGlobal::StopRigidbody(body);
  EXPECT_EQ(body->velocity, tb::Vec3(0));
  EXPECT_EQ(body->angularVelocity, tb::Vec3(0));

  // Null is accepted by all three helpers and ignored; the test passes if the calls simply return.
  UmbGlobal::StopRigidbody(nullptr);
  UmbGlobal::ResetLocalTransform(nullptr);
  UmbGlobal::ResetTransform(nullptr);
}

}  // namespace
