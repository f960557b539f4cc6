/*
 * Checks how bodies move under forces, gravity, drag, torque and constraints by comparing them
 * with values worked out by hand. A test sets up a body, queues forces or sets velocities, steps a
 * known number of frames and reads the result. Forces wait for the next fixed step, act in it
 * once, and the new velocity then moves the body within that same step.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

namespace tb::testing {
namespace {

// The fixture's step length as a float, for use in the expected values.
constexpr float kDt = 0.02f;

TEST_F(PhysicsTest, ForceModesGiveTheirVelocityChangeInOneStep) {
  struct Case {
    ForceMode mode;
    float dv;  // for F = 2 on mass 4 over one 0.02 s step
  } cases[] = {
      {ForceMode::Force, 2 * kDt / 4},
      {ForceMode::Acceleration, 2 * kDt},
      {ForceMode::Impulse, 2.0f / 4},
      {ForceMode::VelocityChange, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody* r = Body(Make("b", Vec3(0.0f)), false, false);
    r->mass = 4;
    r->AddForce(Vec3(2, 0, 0), c.mode);
    EXPECT_EQ(r->velocity, Vec3(0.0f)) << "forces wait for the fixed step";
    Step();
    EXPECT_NEAR(r->velocity.x, c.dv, 1e-6f);
    // The position already uses the new velocity. For the impulse that is 2 / 4 = 0.5 units per
    // second, so 0.01 units in the first step.
    EXPECT_NEAR(r->position().x, c.dv * kDt, 1e-7f);
    Step();
    EXPECT_NEAR(r->velocity.x, c.dv, 1e-6f) << "a force acts over one step only";
    Destroy(r->object());
  }
}

TEST_F(PhysicsTest, GravityFallsSemiImplicitly) {
  Rigidbody* r = Body(Make("b", Vec3(0, 100, 0)));
  constexpr int n = 50;
  Step(n);
  // Over 50 steps of 0.02 s this is one second of fall: a speed of 9.81 and a height of about
  // 94.997. Using the old velocity for each move would end about 0.2 higher.
  EXPECT_NEAR(r->velocity.y, -9.81f * kDt * n, 1e-4f);
  // v_k = -g dt k, so y_n = 100 - g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(r->position().y, 100 - 9.81f * kDt * kDt * n * (n + 1) / 2, 1e-3f);
  Physics::set_gravity(Vec3(0.0f));
  const float v = r->velocity.y;
  Step();
  EXPECT_FLOAT_EQ(r->velocity.y, v);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndGravity) {
  Rigidbody* r = Body(Make("k", Vec3(1, 2, 3)), true);
  for (ForceMode m : {ForceMode::Force, ForceMode::Acceleration, ForceMode::Impulse, ForceMode::VelocityChange}) {
    r->AddForce(Vec3(0, 100, 0), m);
    r->AddTorque(Vec3(0, 100, 0), m);
  }
  r->AddExplosionForce(100, Vec3(0.0f), 10);
  Step(5);
  EXPECT_EQ(r->velocity, Vec3(0.0f));
  EXPECT_EQ(r->angularVelocity, Vec3(0.0f));
  EXPECT_EQ(r->position(), Vec3(1, 2, 3));
  // Made dynamic later, nothing queued while kinematic is applied.
  r->isKinematic = false;
  // Gravity is off before the step, so any velocity found afterwards could only come from forces
  // kept from the kinematic phase.
  r->useGravity = false;
  Step();
  EXPECT_EQ(r->velocity, Vec3(0.0f));
}

TEST_F(PhysicsTest, FreezePositionYKeepsHeightAndOtherConstraints) {
  Rigidbody* r = Body(Make("b", Vec3(0, 5, 0)));
  // A second flag is set beside the frozen height, to show that adding and removing one constraint
  // leaves the other alone.
  r->constraints = RigidbodyConstraints::FreezeRotationX;
  r->constraints |= RigidbodyConstraints::FreezePositionY;
  r->velocity = Vec3(1, 3, 0);
  // An upward velocity, an impulse and gravity all act on y and must all be held back, while x
  // still travels 1 * 0.2 units.
  r->AddForce(Vec3(0, 50, 0), ForceMode::Impulse);
  Step(10);
  EXPECT_FLOAT_EQ(r->position().y, 5);
  EXPECT_NEAR(r->position().x, 10 * kDt, 1e-5f);
  EXPECT_EQ(r->velocity.y, 0);
  r->constraints &= ~RigidbodyConstraints::FreezePositionY;
  EXPECT_EQ(r->constraints, RigidbodyConstraints::FreezeRotationX);
  Step();
  EXPECT_LT(r->position().y, 5);
}

TEST_F(PhysicsTest, TorqueSpinsTheBody) {
  Rigidbody* r = Body(Make("b", Vec3(0.0f)), false, false);
  // Angular drag would take a little off the spin in the step and spoil the exact sum below.
  r->angularDrag = 0;
  r->inertiaTensor = Vec3(2.0f);
  r->AddTorque(Vec3(0, 1, 0), ForceMode::VelocityChange);
  r->AddTorque(Vec3(0, 10, 0), ForceMode::Force);  // 10 * dt / 2
  Step();
  // The velocity change adds 1 whatever the inertia is; the force adds 10 * 0.02 / 2 = 0.1, so the
  // spin is 1.1 radians per second and the first step turns the body by 0.022 radians, about 1.26
  // degrees.
  EXPECT_NEAR(r->angularVelocity.y, 1 + 10 * kDt / 2, 1e-6f);
  EXPECT_NEAR(Angle(r->rotation(), QuatIdentity()), (1 + 10 * kDt / 2) * kDt * kRad2Deg, 1e-3f);
  r->AddTorque(Vec3(0, 100, 0), ForceMode::VelocityChange);
  Step();
  // The spin is capped, so a large torque ends exactly at the body's limit.
  EXPECT_FLOAT_EQ(r->angularVelocity.y, r->maxAngularVelocity);
}

TEST_F(PhysicsTest, ExplosionPushesAwayWithLinearFalloff) {
  Rigidbody* near = Body(Make("near", Vec3(3, 0, 0)), false, false);
  Rigidbody* far = Body(Make("far", Vec3(0, 0, 7)), false, false);
  for (Rigidbody* r : {near, far}) r->AddExplosionForce(10, Vec3(0.0f), 6, 0, ForceMode::Impulse);
  Step();
  // Half way to the radius of 6, half of the impulse of 10 is left, which gives this body a speed
  // of 5.
  EXPECT_NEAR(near->velocity.x, 10 * (1 - 3.0f / 6), 1e-5f);
  EXPECT_NEAR(near->velocity.y, 0, 1e-6f);
  EXPECT_EQ(far->velocity, Vec3(0.0f)) << "beyond the radius";
}

TEST_F(PhysicsTest, DragSlowsPerStep) {
  Rigidbody* r = Body(Make("b", Vec3(0.0f)), false, false);
  r->drag = 5;
  r->velocity = Vec3(10, 0, 0);
  Step();
  // One step takes off the share 5 * 0.02 = 0.1, leaving 9 of 10.
  EXPECT_NEAR(r->velocity.x, 10 * (1 - 5 * kDt), 1e-5f);
}

TEST_F(PhysicsTest, BodyUnderATurnedParentFallsInWorldSpace) {
  SceneObject* parent = Make("parent", Vec3(5, 0, 0));
  // The parent's own y axis now points along world -x. Gravity applied in the parent's space would
  // move the child in x, which the test expects to stay at 5.
  parent->transform()->set_rotation(AngleAxis(90, Vec3(0, 0, 1)));
  parent->transform()->set_localScale(Vec3(2.0f));
  Rigidbody* r = Body(Make("child", Vec3(5, 10, 0), parent));
  Step(10);
  EXPECT_NEAR(r->position().x, 5, 1e-4f);
  EXPECT_LT(r->position().y, 10);
  EXPECT_NEAR(r->position().z, 0, 1e-4f);
}

}  // namespace
}  // namespace tb::testing
