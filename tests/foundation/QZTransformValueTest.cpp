/*
 * Captures a transform with GetValueFrom, disturbs it and checks that SetValueTo restores it, in
 * world and in local space. Mixed spaces and null transforms follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/QZTransformValue.h"
#include "tests/support/CheckedEngine.h"

namespace {

// Compares each component within 1e-4, because positions and angles pass through floating-point
// rotation math.
MATCHER_P(Near, v, "") { return glm::all(glm::lessThan(glm::abs(arg - v), tb::Vec3(1e-4f))); }

TEST(QZTransformValueTest, RestoresWhatItTook) {
  tb::testing::CheckedEngine engine;
  tb::SceneObject* parent = tb::SceneObject::Create("Parent");
  parent->transform()->set_position({10, 0, 0});
  tb::Transform* t = tb::SceneObject::Create("Child", parent)->transform();
  t->set_localPosition({1, 2, 3});
  t->set_localEulerAngles({0, 45, 0});
  t->set_localScale({2, 3, 4});

  // Each pass ends by restoring the pose, so the second one starts from the same values as the
  // first.
  for (bool world : {true, false}) {
    QZTransformValue value;
    value.GetValueFrom(t, world);
    const tb::Vec3 position = t->position();
    t->set_localPosition({7, 7, 7});
    t->set_localEulerAngles({30, 0, 0});
    t->set_localScale({1, 1, 1});
    value.SetValueTo(t, world);
    EXPECT_THAT(t->position(), Near(position)) << world;
    EXPECT_THAT(t->localEulerAngles(), Near(tb::Vec3(0, 45, 0))) << world;
    EXPECT_EQ(t->localScale(), tb::Vec3(2, 3, 4)) << world;
  }

  QZTransformValue worldValue;
  worldValue.GetValueFrom(t, true);
  // The parent stands at x 10 and the child at local x 1, so the world position taken is (11, 2,
  // 3).
  worldValue.SetValueTo(t, false);  // world values written as local ones, unchanged
  EXPECT_THAT(t->localPosition(), Near(tb::Vec3(11, 2, 3)));

  QZTransformValue untouched;
  // A null transform leaves the value at its defaults, hence the scale of 1 below.
  untouched.GetValueFrom(nullptr, true);
  untouched.SetValueTo(nullptr, true);
  EXPECT_EQ(untouched.OriginalScale, tb::Vec3(1));
}

}  // namespace
