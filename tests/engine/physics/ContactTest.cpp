/*
 * Checks which contact events the physics world raises, for whom and when, by building small
 * scenes, stepping frames and comparing the journal. The ContactLog components write into one
 * shared list, so a test clears it before the phase it wants to judge and then matches the entries
 * left by that phase. Matchers that ignore order serve where both sides of a pair are told,
 * ordered ones where the sequence is the point. Tests that loop over cases reuse one engine, so
 * they destroy their objects before the next case starts.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "PhysicsFixture.h"
#include "engine/math/Rotation.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A static trigger zone and a kinematic ball inside it.
struct ZoneAndBall {
  BoxCollider* zone;
  SphereCollider* ball;
};

class ContactTest : public PhysicsTest {
 protected:
  // Builds the common starting state: the zone spans -1 to 1 on each axis and the ball, of radius
  // 0.5 at x 0.5, overlaps it. The enter events are checked and then cleared, so callers start
  // with a touching pair and an empty journal.
  ZoneAndBall Overlapping() {
    BoxCollider* zone = Box("zone", Vec3(0.0f), Vec3(2.0f));
    zone->isTrigger = true;
    Listen(zone->object(), "zone");
    SphereCollider* ball = Ball("ball", Vec3(0.5f, 0, 0));
    // One side needs a body, since two colliders without one raise nothing even when one is a
    // trigger.
    Body(ball->object(), true);
    Listen(ball->object(), "ball");
    Step();
    EXPECT_THAT(Journal(), UnorderedElementsAre("zone.TriggerEnter:ball", "ball.TriggerEnter:zone"));
    Journal().clear();
    return {zone, ball};
  }
};

TEST_F(ContactTest, TriggerEntersOncePerPairAndExitsOnSeparation) {
  auto [zone, ball] = Overlapping();
  Step(5);
  EXPECT_THAT(Journal(), IsEmpty()) << "staying raises nothing";
  EXPECT_TRUE(world().IsTouching(*zone, *ball));
  // The ball now spans x 4.5 to 5.5, well clear of the zone's face at 1.
  ball->transform()->set_position(Vec3(5, 0, 0));
  Step();
  EXPECT_THAT(Journal(), UnorderedElementsAre("zone.TriggerExit:ball", "ball.TriggerExit:zone"));
  Journal().clear();
  Step(3);
  EXPECT_THAT(Journal(), IsEmpty());
  EXPECT_EQ(world().contactCount(), 0u);
}

TEST_F(ContactTest, EndingAColliderRaisesTheExitAtOnce) {
  struct Case {
    const char* name;
    std::function<void(SphereCollider*)> end;
    // Ending just the collider leaves the ball's log alive to hear its own exit. Deactivating or
    // destroying the whole object silences that log, so only the zone reports.
    std::vector<std::string> exits;  // right after `end`
    bool deferred;                   // the exit waits for the end of the next frame
  } cases[] = {
      {"disable collider",
       [](SphereCollider* b) { b->set_enabled(false); },
       {"zone.TriggerExit:ball", "ball.TriggerExit:zone"},
       false},
      {"deactivate object", [](SphereCollider* b) { b->object()->SetActive(false); }, {"zone.TriggerExit:ball"}, false},
      {"destroy component now",
       [](SphereCollider* b) { DestroyImmediate(b); },
       {"zone.TriggerExit:ball", "ball.TriggerExit:zone"},
       false},
      {"destroy object", [](SphereCollider* b) { Destroy(b->object()); }, {"zone.TriggerExit:ball"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal().clear();
    auto [zone, ball] = Overlapping();
    // Taken before the case runs, because the ball and its object may be destroyed by then; a
    // handle is kept where a raw pointer could dangle at the cleanup below.
    Handle<SceneObject> ballObject = ball->object();
    c.end(ball);
    // Destroy does not act at once, so nothing may be journaled until a frame has run.
    if (c.deferred) {
      EXPECT_THAT(Journal(), IsEmpty());
      Step();
    }
    EXPECT_THAT(Journal(), ::testing::UnorderedElementsAreArray(c.exits));
    Journal().clear();
    Step(2);
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_EQ(world().contactCount(), 0u);
    DestroyImmediate(zone->object());
    DestroyImmediate(ballObject.Get());
  }
}

TEST_F(ContactTest, ReEnablingEntersAgain) {
  auto [zone, ball] = Overlapping();
  ball->set_enabled(false);
  // Drops the exits that disabling raised at once, so that only the new enters are compared.
  Journal().clear();
  ball->set_enabled(true);
  Step();
  EXPECT_THAT(Journal(), UnorderedElementsAre("zone.TriggerEnter:ball", "ball.TriggerEnter:zone"));
}

TEST_F(ContactTest, FallingCrateRestsAndReachesEveryHandlerOnBothObjects) {
  // The floor's top lies at y 0: centre -0.5 plus half its height of 1. The unit crate therefore
  // falls 1.5 units and rests with its centre at 0.5.
  BoxCollider* floor = Box("floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  ContactLog* floorA = Listen(floor->object(), "floorA");
  Listen(floor->object(), "floorB");
  BoxCollider* crate = Box("crate", Vec3(0, 2, 0));
  Rigidbody* body = Body(crate->object());
  ContactLog* crateLog = Listen(crate->object(), "crate");
  // Two seconds of simulation. The fall takes little more than half a second, and the rest shows
  // that lying on the floor adds no further events.
  Step(100);
  EXPECT_THAT(Journal(), UnorderedElementsAre("floorA.CollisionEnter:crate", "floorB.CollisionEnter:crate",
                                              "crate.CollisionEnter:floor"));
  EXPECT_NEAR(body->position().y, 0.5f, 0.01f);
  EXPECT_NEAR(body->velocity.y, 0, 0.2f);

  // The two sides get mirrored views of one contact. The normal points toward the object being
  // told, and the relative velocity is the other side's minus its own. After 1.5 units of fall the
  // speed is about 5.4, hence the bound of 4.
  const Collision& seenByCrate = crateLog->last;
  EXPECT_EQ(seenByCrate.collider, floor);
  EXPECT_EQ(seenByCrate.object, floor->object());
  // The floor has no body, so the crate is handed null here; handlers must allow for that.
  EXPECT_EQ(seenByCrate.rigidbody, nullptr);
  EXPECT_NEAR(glm::length(seenByCrate.normal - Vec3(0, 1, 0)), 0, 1e-4f);
  EXPECT_GT(seenByCrate.relativeVelocity.y, 4) << "the floor comes up at the crate";
  const Collision& seenByFloor = floorA->last;
  EXPECT_EQ(seenByFloor.collider, crate);
  EXPECT_EQ(seenByFloor.rigidbody, body);
  EXPECT_NEAR(glm::length(seenByFloor.normal - Vec3(0, -1, 0)), 0, 1e-4f);
  EXPECT_LT(seenByFloor.relativeVelocity.y, -4);

  Journal().clear();
  // Five steps at about 10 units per second lift the crate by almost one unit, enough to part it
  // from the floor.
  body->AddForce(Vec3(0, 10, 0), ForceMode::VelocityChange);
  Step(5);
  EXPECT_THAT(Journal(), UnorderedElementsAre("floorA.CollisionExit:crate", "floorB.CollisionExit:crate",
                                              "crate.CollisionExit:floor"));
}

TEST_F(ContactTest, ChildColliderReportsToItsObjectAndItsBodysObject) {
  BoxCollider* zone = Box("zone", Vec3(0.0f), Vec3(2.0f));
  zone->isTrigger = true;
  Listen(zone->object(), "zone");
  SceneObject* car = Make("car", Vec3(10, 0, 0));
  Rigidbody* body = Body(car, true);
  Listen(car, "car");
  // The hull has a collider but no body of its own; it belongs to the body on its parent, the car.
  SceneObject* hull = Make("hull", Vec3(10, 0, 0), car);
  BoxCollider* hullBox = hull->AddComponent<BoxCollider>();
  Listen(hull, "hull");
  EXPECT_EQ(hullBox->attachedRigidbody(), body);
  // Runs one frame while the car is still far away, so the enter below comes from the move and not
  // from the creation.
  Step();
  // Moving the car carries the hull along. The zone names the hull, which owns the collider, while
  // the event on the other side reaches both the hull and the car that holds the body.
  body->transform()->set_position(Vec3(0.0f));
  Step();
  EXPECT_THAT(Journal(),
              UnorderedElementsAre("zone.TriggerEnter:hull", "hull.TriggerEnter:zone", "car.TriggerEnter:zone"));
}

TEST_F(ContactTest, FastBodiesDoNotPassThroughThinTargets) {
  struct Case {
    const char* name;
    bool kinematic, trigger, box;
    std::vector<std::string> events;  // on the target, over the whole flight
    bool stops;
  } cases[] = {
      {"kinematic trigger moved by its transform",
       true,
       true,
       false,
       {"target.TriggerEnter:bullet", "target.TriggerExit:bullet"},
       false},
      {"dynamic trigger", false, true, false, {"target.TriggerEnter:bullet", "target.TriggerExit:bullet"}, false},
      {"dynamic solid sphere", false, false, false, {"target.CollisionEnter:bullet"}, true},
      {"dynamic solid box", false, false, true, {"target.CollisionEnter:bullet"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal().clear();
    // The target is 0.1 thick, from z 9.95 to 10.05. The bullet is at 8 after one step and at 12
    // after the next, so it never overlaps the target at the end of a step and only a sweep
    // between the poses can find it.
    BoxCollider* target = Box("target", Vec3(0, 0, 10), Vec3(1, 1, 0.1f));
    Listen(target->object(), "target");
    SceneObject* bullet = Make("bullet", Vec3(0.0f));
    Collider* shape = nullptr;
    if (c.box) {
      auto* b = bullet->AddComponent<BoxCollider>();
      b->size = Vec3(0.1f);
      shape = b;
    } else {
      auto* s = bullet->AddComponent<SphereCollider>();
      s->radius = 0.05f;
      shape = s;
    }
    shape->isTrigger = c.trigger;
    Rigidbody* body = Body(bullet, c.kinematic, false);
    body->velocity = Vec3(0, 0, 200);  // 4 units per step
    for (int frame = 0; frame < 8; ++frame) {
      // The kinematic bullet is placed by hand, at the same 4 units per frame that the velocity
      // gives the dynamic ones.
      if (c.kinematic) bullet->transform()->set_position(Vec3(0, 0, 4.0f * frame));
      Step();
    }
    // Compared in order and over the whole flight, so a repeated enter or an exit ahead of its
    // enter fails.
    EXPECT_EQ(Journal(), c.events);
    if (c.stops) {
      // Contact is at z 9.9, the target's near face at 9.95 less the bullet's half size of 0.05.
      // The bounds leave a little room on both sides.
      EXPECT_LT(body->position().z, 10);
      EXPECT_GT(body->position().z, 9.8f);
      EXPECT_NEAR(body->velocity.z, 0, 1e-3f);
    } else {
      EXPECT_GT(bullet->transform()->position().z, 20);
    }
    DestroyImmediate(target->object());
    DestroyImmediate(bullet);
  }
}

TEST_F(ContactTest, WhichPairsRaiseContacts) {
  // Static stands for a collider without any Rigidbody. The table shows the rule: a trigger pair
  // needs at least one body, a solid pair needs at least one dynamic body.
  enum Kind { Static, Kinematic, Dynamic };
  struct Case {
    Kind a, b;
    bool trigger;
    const char* event;  // on a, or null for silence
  } cases[] = {
      {Static, Static, true, nullptr},
      {Static, Kinematic, false, nullptr},
      {Kinematic, Kinematic, false, nullptr},
      {Kinematic, Kinematic, true, "TriggerEnter"},
      {Static, Kinematic, true, "TriggerEnter"},
      {Static, Dynamic, false, "CollisionEnter"},
      {Kinematic, Dynamic, false, "CollisionEnter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + (c.trigger ? " trigger" : ""));
    Journal().clear();
    SphereCollider* a = Ball("a", Vec3(0.0f));
    // With radius 0.5 each and centres 0.3 apart, the balls overlap from the first step.
    SphereCollider* b = Ball("b", Vec3(0.3f, 0, 0));
    a->isTrigger = c.trigger;
    if (c.a != Static) Body(a->object(), c.a == Kinematic, false);
    if (c.b != Static) Body(b->object(), c.b == Kinematic, false);
    // Only a listens, so one event gives one journal entry.
    Listen(a->object(), "a");
    Step();
    if (c.event)
      EXPECT_THAT(Journal(), ElementsAre(std::string("a.") + c.event + ":b"));
    else
      EXPECT_THAT(Journal(), IsEmpty());
    DestroyImmediate(a->object());
    DestroyImmediate(b->object());
  }
  // Two colliders of one body never touch each other.
  SceneObject* o = Make("one", Vec3(0.0f));
  Body(o, true);
  // The sphere is a trigger and shares its centre with the box, so this pair would raise an enter
  // if the two colliders did not belong to one body.
  o->AddComponent<SphereCollider>()->isTrigger = true;
  o->AddComponent<BoxCollider>();
  Listen(o, "one");
  Journal().clear();
  Step();
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(ContactTest, SwitchingTheTriggerFlagEndsOneContactAndBeginsTheOther) {
  BoxCollider* floor = Box("floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  floor->isTrigger = true;
  // The crate's bottom is at y -0.1, already 0.1 inside the floor, and gravity is off, so the pair
  // overlaps from the start without any motion.
  BoxCollider* crate = Box("crate", Vec3(0, 0.4f, 0));
  Body(crate->object(), false, false);
  Listen(crate->object(), "crate");
  Step();
  // Nothing moves here; the change of flag alone must end the trigger contact before the solid one
  // begins, and the ordered matcher checks that.
  floor->isTrigger = false;
  Step();
  EXPECT_THAT(Journal(),
              ElementsAre("crate.TriggerEnter:floor", "crate.TriggerExit:floor", "crate.CollisionEnter:floor"));
}

TEST_F(ContactTest, SpawnsAndTeleportsAreNotSwept) {
  // The zone covers x 4.5 to 5.5, across the straight path between the ball's two places at 0 and
  // 10.
  BoxCollider* zone = Box("zone", Vec3(5, 0, 0), Vec3(1, 4, 4));
  zone->isTrigger = true;
  Listen(zone->object(), "zone");
  SphereCollider* ball = Ball("ball", Vec3(0.0f));
  Rigidbody* body = Body(ball->object(), true);
  ball->transform()->set_position(Vec3(10, 0, 0));  // placed after creation, same frame
  Step();
  // Setting the position on the body is a teleport, so the jump from 10 back to 0 skips the zone.
  // Setting it on the transform, as below, counts as a move.
  body->set_position(Vec3(0.0f));
  Step();
  EXPECT_THAT(Journal(), IsEmpty());
  ball->transform()->set_position(Vec3(10, 0, 0));  // a move: swept
  Step();
  // The ball ends this step beyond the zone, yet only the enter has been raised so far; no exit
  // comes within the same step.
  EXPECT_THAT(Journal(), ElementsAre("zone.TriggerEnter:ball"));
}

struct Thrower : Component {
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

// Disables its victim from inside the enter callback, so the pair ends while its events are still
// being handed out.
struct Disabler : Component {
  Handle<Collider> victim;
  void OnTriggerEnter(Collider&) override { victim->set_enabled(false); }
};

// A small part dropped inside a bigger one turned the same way: the pair
// separates through a face and neither pose ever takes a NaN.
TEST_F(ContactTest, NestedBoxesTurnedAlikeSeparateWithFinitePoses) {
  // Takes 15 angles from 5 to 355 degrees and shifts the position a little with each, so that
  // rounding differs from case to case.
  for (int degrees = 5; degrees < 360; degrees += 25) {
    SCOPED_TRACE(degrees);
    const Quat turn = AngleAxis(static_cast<float>(degrees), Vec3(0, 1, 0));
    const Vec3 at(2.6f, 2.5f, -1.6f + 0.01f * static_cast<float>(degrees));
    BoxCollider* outer = Box("outer", at, Vec3(0.6f, 0.4f, 0.25f));
    // Both boxes share one centre, so the line between the centres has no length and cannot give a
    // direction to push in.
    BoxCollider* inner = Box("inner", at, Vec3(0.22f, 0.16f, 0.1f));
    for (BoxCollider* c : {outer, inner}) {
      c->transform()->set_rotation(turn);
      Body(c->object(), false, false);
    }
    Step(3);
    for (BoxCollider* c : {outer, inner}) {
      const Vec3 p = c->transform()->position();
      // Stops at the first bad coordinate and names the box, before the distance check below would
      // have to work with a NaN.
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c->object()->name();
    }
    // The centres started in the same place, so any real distance shows that the boxes were pushed
    // apart.
    EXPECT_GT(glm::length(outer->transform()->position() - inner->transform()->position()), 0.1f);
    DestroyImmediate(outer->object());
    DestroyImmediate(inner->object());
  }
}

TEST_F(ContactTest, HandlersThatThrowOrEndThePairDoNotBreakTheStep) {
  BoxCollider* zone = Box("zone", Vec3(0.0f), Vec3(2.0f));
  zone->isTrigger = true;
  // Added before the log on the same object, so the log's entry proves that an exception in one
  // handler does not keep the event from the next.
  zone->object()->AddComponent<Thrower>();
  Listen(zone->object(), "zone");
  SphereCollider* ball = Ball("ball", Vec3(0.0f));
  Body(ball->object(), true);
  Listen(ball->object(), "ball");
  // Must exist before the step, as the error is logged while the step runs.
  LogCapture logs;
  Step();
  EXPECT_TRUE(logs.Has(LogLevel::Error, "OnTriggerEnter: boom"));
  EXPECT_THAT(Journal(), UnorderedElementsAre("zone.TriggerEnter:ball", "ball.TriggerEnter:zone"));

  // A handler that disables the other collider: the exit follows at once and
  // the enter is not delivered further.
  Journal().clear();
  // This ball overlaps the first one too, but two solid kinematic colliders raise nothing, so only
  // the pair with the zone matters.
  SphereCollider* other = Ball("other", Vec3(0.0f));
  Body(other->object(), true);
  auto* d = other->object()->AddComponent<Disabler>();
  // The victim is the collider on the Disabler's own object. The component is added ahead of the
  // log, which therefore misses the enter but still gets the exit.
  d->victim = other;
  Listen(other->object(), "other");
  Step();
  const J& j = Journal();
  EXPECT_EQ(std::count(j.begin(), j.end(), "other.TriggerEnter:zone"), 0) << "listed after the disabler";
  EXPECT_EQ(std::count(j.begin(), j.end(), "other.TriggerExit:zone"), 1);
  const auto exit = std::find(j.begin(), j.end(), "zone.TriggerExit:other");
  ASSERT_NE(exit, j.end());
  EXPECT_EQ(std::count(j.begin(), j.end(), "zone.TriggerExit:other"), 1);
  // The zone may have been told of the enter before the disabling or not at all; both orders pass,
  // and only an enter after its exit fails.
  EXPECT_EQ(std::find(exit, j.end(), "zone.TriggerEnter:other"), j.end()) << "no enter after the exit";
  EXPECT_FALSE(world().IsTouching(*zone, *other));
}

TEST_F(ContactTest, TemplatesCarryColliderAndBodyFields) {
  std::string error;
  auto proto = engine.resources().Parse(R"({"name": "Crate", "layer": 8, "tag": "TagBullet", "components": [
      {"type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true},
      {"type": "SphereCollider", "enabled": false, "radius": 2},
      {"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2},
      {"type": "Rigidbody", "mass": 2.5, "drag": 1, "useGravity": false, "isKinematic": true, "constraints": 4}]})",
                                        "crate.json", error);
  ASSERT_TRUE(proto) << error;
  SceneObject* o = engine.Instantiate(*proto);
  auto* box = o->GetComponent<BoxCollider>();
  EXPECT_EQ(box->size, Vec3(1, 2, 3));
  EXPECT_EQ(box->center, Vec3(0, 1, 0));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_TRUE(box->CompareTag("TagBullet"));
  // The template gives the layer as the number 8, and the lookup by name must lead to the same
  // layer.
  EXPECT_EQ(box->layer(), Layers::NameToLayer("LayerTouchByDrag"));
  EXPECT_FALSE(o->GetComponent<SphereCollider>()->enabled());
  auto* capsule = o->GetComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->direction, 2);
  EXPECT_FLOAT_EQ(capsule->height, 3);
  auto* body = o->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->mass, 2.5f);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezePositionY);
  // The disabled sphere (radius 2) is not in the world.
  EXPECT_THAT(Physics::RaycastAll(Vec3(0, -1, -10), Vec3(0, 0, 1)), IsEmpty());
  // The ray runs along z at y -1. The box covers y 0 to 2 and the capsule lies along z with radius
  // 0.25, so both are missed and only the sphere of radius 2 can be hit once it is enabled.
  o->GetComponent<SphereCollider>()->set_enabled(true);
  EXPECT_EQ(Physics::RaycastAll(Vec3(0, -1, -10), Vec3(0, 0, 1)).size(), 1u);

  // A misspelled field must make the parse fail instead of being ignored, and the message has to
  // name both the source and the field.
  EXPECT_FALSE(engine.resources().Parse(R"({"name": "X", "components": [{"type": "BoxCollider", "sise": [1, 1, 1]}]})",
                                        "bad.json", error));
  EXPECT_NE(error.find("bad.json"), std::string::npos);
  EXPECT_NE(error.find("sise"), std::string::npos);
}

}  // namespace
}  // namespace tb::testing
