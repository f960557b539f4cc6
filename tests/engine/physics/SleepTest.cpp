/*
 * Bodies are stepped at 0.02 s until they fall asleep, then disturbed, to pin down when sleep
 * begins, what ends it and which work it saves. The fixture's scene setups leave one sleeping body
 * in shared fields, which the table of wake causes acts on and checks through lambdas. Tests that
 * run several cases in one engine empty the scene between them. The last test plays one scripted
 * session twice, with and without sleeping, and compares the two records as text.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/storage/Json.h"

namespace tb::testing {
namespace {

// Still steps of 0.02 s before a body falls asleep: 0.5 s.
constexpr int kStepsToSleep = 25;

// RestOnFloor and Hover fill the fields that the wake cases use. Clear destroys the objects but
// leaves the pointers as they were, so a setup must run again before they are used. Hover sets
// only box and body.
class SleepTest : public PhysicsTest {
 public:
  // A unit box resting on a wide floor, under a parent at the origin, left to
  // fall asleep.
  void RestOnFloor() {
    // Sizes here are full extents: the floor's top is at y 0, and the unit box centred at 0.5
    // rests on it without a drop.
    floor = Box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    parent = Make("parent", Vec3(0.0f));
    SceneObject* o = Make("box", Vec3(0, 0.5f, 0), parent);
    box = o->AddComponent<BoxCollider>();
    body = Body(o);
    Step(2 * kStepsToSleep);
    // A failed ASSERT returns from this helper only, so the caller has to check for sleep again
    // before it goes on.
    ASSERT_TRUE(body->IsSleeping());
  }
  // The same box hovering in the air, held by no gravity or by a constraint.
  void Hover(bool gravity, int constraints) {
    SceneObject* o = Make("box", Vec3(0, 3, 0));
    box = o->AddComponent<BoxCollider>();
    body = Body(o, false, gravity);
    body->constraints = constraints;
    Step(2 * kStepsToSleep);
    ASSERT_TRUE(body->IsSleeping());
  }
  // The roots are copied to a list of their own first, so destroying objects cannot disturb the
  // loop over engine.roots(). Gravity is shared by the whole world and one wake case changes it,
  // so it is put back for the next case.
  void Clear() {
    std::vector<SceneObject*> all;
    for (const auto& root : engine.roots()) all.push_back(root.get());
    for (SceneObject* o : all) Destroy(o);
    Step();
    Physics::set_gravity(Vec3(0, -9.81f, 0));
  }
  // Needs no gravity, so it keeps its height. Placed at x -1.05 with radius 0.5, it ends 0.05
  // short of a unit box at the origin; at speed 5 it covers 0.1 in a step and so reaches the box
  // in the first one.
  Rigidbody* Pusher(const Vec3& at, bool kinematic) {
    Rigidbody* r = Body(Make("pusher", at), kinematic, false);
    r->object()->AddComponent<SphereCollider>()->radius = 0.5f;
    return r;
  }

  BoxCollider* floor = nullptr;
  SceneObject* parent = nullptr;
  BoxCollider* box = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(SleepTest, AStillBodyFallsAsleepAfterHalfASecond) {
  // The step counts lie one to either side of the 25 needed, so the exact step is not pinned. The
  // speeds 0.009 and 0.011 bracket the sleep speed in the same way.
  struct Case {
    float speed;  // its own, without gravity
    int steps;
    bool asleep;
  } cases[] = {
      {0, kStepsToSleep - 1, false},      // 0.48 s
      {0, kStepsToSleep + 1, true},       // 0.52 s
      {0.009f, kStepsToSleep + 1, true},  // just under the sleep speed
      {0.011f, 4 * kStepsToSleep, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.speed << " for " << c.steps << " steps");
    Rigidbody* r = Body(Make("b", Vec3(0.0f)), false, false);
    r->velocity = Vec3(c.speed, 0, 0);
    Step(c.steps);
    EXPECT_EQ(r->IsSleeping(), c.asleep);
    if (c.asleep) {
      // The case at 0.009 shows that falling asleep clears the small speed left over; otherwise
      // the body would creep on.
      EXPECT_EQ(r->velocity, Vec3(0.0f)) << "a sleeping body is at rest";
      const Vec3 at = r->position();
      Step(10);
      EXPECT_EQ(r->position(), at);
    }
    Clear();
  }
}

TEST_F(SleepTest, SpinAboveTheSleepSpinKeepsABodyAwake) {
  Rigidbody* slow = Body(Make("slow", Vec3(0.0f)), false, false);
  Rigidbody* fast = Body(Make("fast", Vec3(5, 0, 0)), false, false);
  // Drag would slow the faster spin below the limit during the 100 steps and let that body sleep
  // too.
  slow->angularDrag = fast->angularDrag = 0;
  slow->angularVelocity = Vec3(0, 0.034f, 0);
  fast->angularVelocity = Vec3(0, 0.036f, 0);
  Step(4 * kStepsToSleep);
  EXPECT_TRUE(slow->IsSleeping());
  EXPECT_FALSE(fast->IsSleeping());
}

TEST_F(SleepTest, ABodyRestingOnTheFloorSleepsInPlaceKeepingItsContactUntested) {
  // This local floor hides the fixture's field of the same name, which stays null here.
  BoxCollider* floor = Box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  Listen(floor->object(), "floor");
  // It starts 0.1 above its resting height, so it has to land and settle before it can sleep, all
  // within the 50 steps.
  Rigidbody* r = Body(Box("box", Vec3(0, 0.6f, 0))->object());
  Step(2 * kStepsToSleep);
  ASSERT_TRUE(r->IsSleeping());
  const Vec3 at = r->position();
  EXPECT_NEAR(at.y, 0.5f, 1e-3f);
  Step(100);
  EXPECT_TRUE(r->IsSleeping());
  EXPECT_EQ(r->position(), at);
  EXPECT_TRUE(world().IsTouching(*floor, *r->GetComponent<BoxCollider>()));
  // The contact is still reported although no pair is tested: it is carried over while both sides
  // stay unmoved.
  EXPECT_EQ(world().testedPairs(), 0u);
  EXPECT_EQ(Journal(), J{"floor.CollisionEnter:box"}) << "one enter and no exit";
}

// Each row names a cause, builds a sleeping body, disturbs it and says how it must then move.
// Being awake is not enough: a body that woke but ignored the change would fail its check.
TEST_F(SleepTest, EveryWakeCauseWakesASleepingBodyThatThenMoves) {
  using Check = std::function<void(const Vec3& before)>;
  const Check up = [this](const Vec3& before) { EXPECT_GT(body->position().y, before.y + 0.01f); };
  const Check falls = [this](const Vec3& before) { EXPECT_LT(body->position().y, before.y - 0.01f); };
  const Check right = [this](const Vec3& before) { EXPECT_GT(body->position().x, before.x + 0.01f); };
  // q and -q are the same rotation, hence the absolute value. A w below 0.999 means a turn of more
  // than about 0.09 rad, or 5 degrees.
  const Check turned = [this](const Vec3&) { EXPECT_LT(std::abs(body->rotation().w), 0.999f); };
  // For bodies put higher up: they are still far above their old place after the fall, so the drop
  // is measured from the new height. y is captured by value because the returned check outlives
  // this call.
  const auto fallsFrom = [this](float y) -> Check {
    return [this, y](const Vec3&) { EXPECT_LT(body->position().y, y - 0.01f); };
  };
  const Check stays = [this](const Vec3& before) { EXPECT_NEAR(body->position().y, before.y, 1e-3f); };
  struct Case {
    const char* cause;
    std::function<void()> setup;
    std::function<void()> act;
    Check check;
  };
  const std::function<void()> onFloor = [this] { RestOnFloor(); };
  // The parent starts at the origin with the box 0.5 above it, so moving it to y 2 puts the box at
  // 2.5. A tilt of 0.5 rad lowers the box's deepest corner to about 0.68 below its centre, 0.18
  // into the floor, which pushes the body up.
  const Case cases[] = {
      {"a force", onFloor, [this] { body->AddForce(Vec3(0, 1000, 0)); }, up},
      {"an impulse", onFloor, [this] { body->AddForce(Vec3(0, 5, 0), ForceMode::Impulse); }, up},
      {"a torque", onFloor, [this] { body->AddTorque(Vec3(0, 50, 0), ForceMode::Impulse); }, turned},
      {"an explosion", onFloor, [this] { body->AddExplosionForce(10, Vec3(0, -1, 0), 5, 0, ForceMode::Impulse); }, up},
      {"its velocity set", onFloor, [this] { body->velocity = Vec3(2, 0, 0); }, right},
      {"its angular velocity set", onFloor, [this] { body->angularVelocity = Vec3(0, 3, 0); }, turned},
      {"its position set", onFloor, [this] { body->set_position(Vec3(0, 2, 0)); }, fallsFrom(2)},
      {"its transform moved", onFloor, [this] { body->transform()->set_position(Vec3(0, 2, 0)); }, fallsFrom(2)},
      {"its parent moved", onFloor, [this] { parent->transform()->set_position(Vec3(0, 2, 0)); }, fallsFrom(2.5f)},
      {"its rotation set, tilted into the floor", onFloor,
       [this] { body->set_rotation(glm::angleAxis(0.5f, Vec3(0, 0, 1))); }, up},
      {"its transform turned into the floor", onFloor,
       [this] { body->transform()->set_rotation(glm::angleAxis(0.5f, Vec3(0, 0, 1))); }, up},
      {"its collider resized", onFloor, [this] { box->size = Vec3(1, 2, 1); }, up},
      {"its collider moved", onFloor, [this] { box->center = Vec3(0, -0.3f, 0); }, up},
      {"its collider disabled", onFloor, [this] { box->set_enabled(false); }, falls},
      {"a collider added", onFloor,
       [this] { body->object()->AddComponent<SphereCollider>()->center = Vec3(0, -0.5f, 0); }, up},
      {"a disabled collider enabled",
       [this] {
         RestOnFloor();
         auto* extra = body->object()->AddComponent<SphereCollider>();
         extra->center = Vec3(0, -0.5f, 0);
         extra->set_enabled(false);
         // Adding a collider is itself a wake cause, so the body is put back to sleep; the act
         // then tests enabling alone.
         body->Sleep();
       },
       [this] { body->GetComponent<SphereCollider>()->set_enabled(true); }, up},
      {"the world's gravity changed", onFloor, [] { Physics::set_gravity(Vec3(9.81f, -9.81f, 0)); }, right},
      {"its floor disabled", onFloor, [this] { floor->set_enabled(false); }, falls},
      {"its floor destroyed", onFloor, [this] { Destroy(floor->object()); }, falls},
      {"its floor moved up", onFloor, [this] { floor->transform()->set_position(Vec3(0, -0.2f, 0)); }, up},
      {"its floor moved away", onFloor, [this] { floor->transform()->set_position(Vec3(30, -0.5f, 0)); }, falls},
      {"an awake body hitting it", onFloor, [this] { Pusher(Vec3(-1.05f, 0.5f, 0), false)->velocity = Vec3(5, 0, 0); },
       right},
      {"a kinematic body moved into it", onFloor,
       [this] {
         Rigidbody* k = Pusher(Vec3(-1.05f, 0.5f, 0), true);
         // Stepped once while still clear of the box, so that what reaches the box is the move to
         // -0.8, which puts the ball 0.2 into it.
         Step();
         k->transform()->set_position(Vec3(-0.8f, 0.5f, 0));
       },
       right},
      {"a static collider put into it", onFloor, [this] { Ball("rock", Vec3(-0.8f, 0.5f, 0)); }, right},
      {"useGravity turned on", [this] { Hover(false, RigidbodyConstraints::None); },
       [this] { body->useGravity = true; }, falls},
      {"a constraint lifted", [this] { Hover(true, RigidbodyConstraints::FreezePositionY); },
       [this] { body->constraints = RigidbodyConstraints::None; }, falls},
      {"WakeUp", onFloor, [this] { body->WakeUp(); }, stays},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    c.setup();
    ASSERT_TRUE(body->IsSleeping());
    const Vec3 before = body->position();
    c.act();
    // One step must be enough to wake the body. The five after it give the motion time to show:
    // six steps of free fall drop it by roughly 0.06 to 0.08, well past the 0.01 margin.
    Step();
    EXPECT_FALSE(body->IsSleeping());
    Step(5);
    c.check(before);
    Clear();
  }
}

TEST_F(SleepTest, AKinematicBodyNeverSleepsAndMovesWhereItIsPut) {
  RestOnFloor();
  body->isKinematic = true;
  Step();
  EXPECT_FALSE(body->IsSleeping());
  // Asking a kinematic body to sleep has no effect.
  body->Sleep();
  EXPECT_FALSE(body->IsSleeping());
  body->transform()->set_position(Vec3(0, 3, 0));
  Step(2 * kStepsToSleep);
  EXPECT_EQ(body->position(), Vec3(0, 3, 0));
  body->isKinematic = false;
  Step(10);
  EXPECT_LT(body->position().y, 3.0f) << "made dynamic again, it falls at once";
}

TEST_F(SleepTest, ASleepingBodyOnARemovedPlatformWakesAndFalls) {
  struct Case {
    const char* how;
    bool kinematic;  // the platform's own body
  } cases[] = {{"a static platform", false}, {"a kinematic platform", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The platform's top is at y 5, so the box rests at 5.5. The fall of 5 to the ground takes
    // about 1 s, or 51 steps, and the 100 steps below leave time to settle.
    BoxCollider* platform = Box("platform", Vec3(0, 4.5f, 0), Vec3(2, 1, 2));
    if (c.kinematic) Body(platform->object(), true);
    Listen(Box("ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20))->object(), "ground");
    Rigidbody* r = Body(Box("box", Vec3(0, 5.5f, 0))->object());
    Step(2 * kStepsToSleep);
    ASSERT_TRUE(r->IsSleeping());
    Destroy(platform->object());
    Step();
    EXPECT_FALSE(r->IsSleeping());
    Step(100);
    EXPECT_NEAR(r->position().y, 0.5f, 1e-3f) << "it fell to the ground";
    EXPECT_EQ(Journal(), J{"ground.CollisionEnter:box"});
    // Clear does not empty the journal, so this case's entry would otherwise count in the next
    // one.
    Journal().clear();
    Clear();
  }
}

TEST_F(SleepTest, TouchingBodiesSleepAndWakeTogether) {
  Box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  Rigidbody* a = Body(Box("a", Vec3(0, 0.5f, 0))->object());
  // The faces of a and b are 0.0005 apart, a gap that has to count as touching for sleep to spread
  // between them.
  Rigidbody* b = Body(Box("b", Vec3(1.0005f, 0.5f, 0))->object());
  // A ball spinning in place beside b, touching it: never still, so b and a
  // stay awake with it.
  Rigidbody* spinner = Body(Ball("spinner", Vec3(2.0f, 0.5f, 0))->object(), false, true);
  // Without drag the spin lasts, and with it the reason for the group to stay awake.
  spinner->angularDrag = 0;
  spinner->angularVelocity = Vec3(0, 1, 0);
  Step(4 * kStepsToSleep);
  EXPECT_FALSE(a->IsSleeping());
  EXPECT_FALSE(b->IsSleeping());
  EXPECT_FALSE(spinner->IsSleeping());
  spinner->angularVelocity = Vec3(0.0f);
  Step(kStepsToSleep + 1);
  EXPECT_TRUE(a->IsSleeping());
  EXPECT_TRUE(b->IsSleeping());
  EXPECT_TRUE(spinner->IsSleeping());
  // A hit on a wakes b and the ball through it in the same step.
  Pusher(Vec3(-1.05f, 0.5f, 0), false)->velocity = Vec3(5, 0, 0);
  Step();
  EXPECT_FALSE(a->IsSleeping());
  EXPECT_FALSE(b->IsSleeping());
  EXPECT_FALSE(spinner->IsSleeping());
}

TEST_F(SleepTest, UnmovedKinematicAndStaticCollidersAreNotTestedAgain) {
  Listen(Box("wall", Vec3(0.0f))->object(), "wall");
  Rigidbody* k = Body(Ball("sensor", Vec3(0.5f, 0, 0))->object(), true);
  k->GetComponent<SphereCollider>()->isTrigger = true;
  Step(2);
  EXPECT_EQ(Journal(), J{"wall.TriggerEnter:sensor"});
  Step(10);
  // The overlap remains as one contact without being tested again, until the sensor itself moves.
  EXPECT_EQ(world().testedPairs(), 0u);
  EXPECT_EQ(world().contactCount(), 1u);
  k->transform()->set_position(Vec3(3, 0, 0));
  Step();
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(Journal(), (J{"wall.TriggerEnter:sensor", "wall.TriggerExit:sensor"}));
}

// A scripted session of resting, sleeping, woken and falling bodies gives the
// same poses and contacts, step for step, and the same scene at the end, as
// the same session with every pair tested and nothing put to sleep.
struct Played {
  std::vector<std::string> steps;  // poses and contacts after each step
  int asleep = 0;                  // body steps spent asleep
};

Played Session(bool fullWork) {
  EngineConfig config;
  config.full_work = fullWork;
  CheckedEngine engine(config);
  Journal().clear();
  auto box = [](const char* name, const Vec3& at, const Vec3& size = Vec3(1.0f)) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->set_position(at);
    o->AddComponent<BoxCollider>()->size = size;
    o->AddComponent<ContactLog>()->label = name;
    return o;
  };
  auto ball = [](const char* name, const Vec3& at) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->set_position(at);
    o->AddComponent<SphereCollider>();
    o->AddComponent<ContactLog>()->label = name;
    return o;
  };
  box("floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 20));
  SceneObject* shelf = box("shelf", Vec3(6, 1.5f, 0), Vec3(2, 1, 2));
  std::vector<Rigidbody*> bodies;
  // The first letter picks the shape: s1 is a ball, the others are boxes. The order matters too,
  // since the push at step 160 reaches s1 as bodies[2].
  for (const auto& [name, at] : std::vector<std::pair<const char*, Vec3>>{
           {"b1", {0, 0.8f, 0}}, {"b2", {1.0005f, 0.8f, 0}}, {"s1", {3, 1.5f, 0}}, {"on-shelf", {6, 2.6f, 0}}}) {
    SceneObject* o = name[0] == 's' ? ball(name, at) : box(name, at);
    bodies.push_back(o->AddComponent<Rigidbody>());
  }
  SceneObject* sensor = ball("sensor", Vec3(-4, 0.5f, 0));
  sensor->GetComponent<SphereCollider>()->isTrigger = true;
  sensor->AddComponent<Rigidbody>()->isKinematic = true;
  Played seen;
  for (int step = 0; step < 300; ++step) {
    if (step == 80) {
      Rigidbody* hit = ball("hit", Vec3(-2, 0.5f, 0))->AddComponent<Rigidbody>();
      hit->useGravity = false;
      hit->velocity = Vec3(4, 0, 0);
      bodies.push_back(hit);
    }
    if (step == 120) Destroy(shelf);
    if (step == 160) bodies[2]->AddForce(Vec3(0, 300, 0));
    // The sensor moves 0.3 a step from x -4 to 7.7, sweeping past the other bodies so that trigger
    // events occur with sleeping ones as well.
    if (step >= 200 && step < 240) sensor->transform()->set_position(Vec3(-4 + (step - 200) * 0.3f, 0.5f, 0));
    // Emptied before each step so that a line holds the events of its own step only.
    Journal().clear();
    engine.Step(0.02f);
    std::string line = std::to_string(step);
    for (Rigidbody* r : bodies) {
      seen.asleep += r->IsSleeping();
      const Vec3 p = r->position();
      const Quat q = r->rotation();
      char text[160];
      // %a writes floats in hexadecimal without rounding, so equal text means equal values, down
      // to the last bit. Seven floats need at most about 120 characters.
      std::snprintf(text, sizeof text, " %a %a %a %a %a %a %a", p.x, p.y, p.z, q.w, q.x, q.y, q.z);
      line += text;
    }
    std::vector<std::string> events = Journal();
    std::sort(events.begin(), events.end());  // their order follows handle numbers
    for (const std::string& e : events) line += " " + e;
    seen.steps.push_back(line);
  }
  for (const auto& root : engine.roots()) seen.steps.push_back(root->Dump().dump(1));  // the scene at the end
  return seen;
}

TEST(SleepEquivalence, SleepingAndSkippedTestsChangeNothingInAScriptedSession) {
  const Played skipped = Session(false);
  const Played full = Session(true);
  // Guards against an empty comparison: if hardly anything slept, the two runs would agree without
  // proving anything. The count adds one for each sleeping body in each step.
  EXPECT_GT(skipped.asleep, 300);
  EXPECT_EQ(full.asleep, 0);
  ASSERT_EQ(skipped.steps.size(), full.steps.size());
  // Stops at the first difference, since later steps would only repeat its effects. Indices from
  // 300 on are the dumped roots, not steps.
  for (std::size_t i = 0; i < skipped.steps.size(); ++i) ASSERT_EQ(skipped.steps[i], full.steps[i]) << "step " << i;
}

}  // namespace
}  // namespace tb::testing
