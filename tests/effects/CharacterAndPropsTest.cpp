// The character drivers and the animation-event relay; the coin, the
// exploding debris, the tool, the car at the finish line and the trail.
#include "effects/QZAnimationAvata.h"
#include "effects/QZAnimationEventReceiver.h"
#include "effects/QZAnimationWorkerTutorial.h"
#include "effects/QZBlockCarHandler.h"
#include "effects/QZPfCoin.h"
#include "effects/QZPfEffectShootCar.h"
#include "effects/QZPfMeshExplosionBuilding.h"
#include "effects/QZPfToolBase.h"
#include "effects/QZPfTrail.h"
#include "effects/QZRigidExplosion.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/TagName.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

// The number in a state's name is the AnimValue that the by-value mode sets, such as 21 for
// LeftEat2(21); the by-name mode uses the whole name. The raw string needs its own delimiter
// because names ending in a parenthesis followed by a quote would close a plain one.
constexpr const char* kStates = R"json("states": [{"name": "Idle(0)", "loop": true}, {"name": "Shoot(1)", "loop": true},
    {"name": "Walk(2)"}, {"name": "LeftEat2(21)"}, {"name": "RightEat2(22)"}, {"name": "lose(23)"}, {"name": "win(24)"},
    {"name": "Tutorial(1)"}])json";

class CharacterAndPropsTest : public EffectsTest {
 protected:
  // A character with both drivers on one Animator; byValue picks whether the avatar sets AnimValue
  // or plays states by name. The bone list has a null between Arm and Leg, so only Hip and Arm get
  // a rest pose.
  tb::SceneObject* Character(bool byValue) {
    return Spawn(std::string(R"({"name": "Runner", "components": [{"type": "Animator", )") + kStates +
                 R"(}, {"type": "QZAnimationAvata", "_playByValue": )" + (byValue ? "true" : "false") +
                 R"(, "_boneToReset": [{"ref": "Runner/Hip"}, {"ref": "Runner/Arm"}, null, {"ref": "Runner/Leg"}]},
      {"type": "QZAnimationWorkerTutorial"}],
      "children": [{"name": "Hip"}, {"name": "Arm"}, {"name": "Leg"}]})");
  }
  // A collider of the given tag that the car's trigger meets.
  tb::Collider* Line(const std::string& tag) {
    // The tests hand this collider straight to OnTriggerEnter, so where the line stands does not
    // matter, only its tag.
    tb::SceneObject* line = Spawn(R"({"name": "Line", "components": [{"type": "BoxCollider"}]})");
    line->set_tag(tag);
    return line->GetComponent<tb::Collider>();
  }
};

TEST_F(CharacterAndPropsTest, ShootAndDyingPlayOnceWhileCurrentIdleAlways) {
  tb::SceneObject* o = Character(true);
  auto* avata = o->GetComponent<QZAnimationAvata>();
  auto* animator = o->GetComponent<tb::Animator>();
  IAnimationAvata* runner = avata;  // as the runner characters see it
  runner->AnimShoot();
  EXPECT_EQ(animator->GetInteger("AnimValue"), 1);
  // A marker no animation uses: a second play of Shoot would overwrite it with 1, so finding 99
  // afterwards proves that nothing was played.
  animator->SetInteger("AnimValue", 99);
  runner->AnimShoot();
  EXPECT_EQ(animator->GetInteger("AnimValue"), 99);  // already current: not played again
  runner->AnimIdle();
  runner->AnimIdle();
  EXPECT_EQ(animator->GetInteger("AnimValue"), 0);
  // Idle has become the current animation in between, so Shoot is no longer a repeat and writes
  // its 1 again.
  runner->AnimShoot();
  EXPECT_EQ(animator->GetInteger("AnimValue"), 1);
  runner->AnimDying();
  EXPECT_EQ(avata->currentAnim(), QZAnimationAvata::QZAnimationType::Dying);
  // Recording stops at the first missing bone.
  EXPECT_EQ(avata->restPose().count(), 2);
}

TEST_F(CharacterAndPropsTest, EatGoesBackToIdleOnlyWhileStillCurrent) {
  tb::SceneObject* o = Character(true);
  auto* avata = o->GetComponent<QZAnimationAvata>();
  auto* animator = o->GetComponent<tb::Animator>();
  tb::Transform* arm = o->transform()->Find("Arm");
  tb::Transform* leg = o->transform()->Find("Leg");
  // Both bones rest at the origin and are moved away from it, so the next animation shows which of
  // them it puts back.
  arm->set_localPosition({0, 5, 0});
  leg->set_localPosition({0, 5, 0});
  avata->AnimEatLeft();
  EXPECT_EQ(animator->GetInteger("AnimValue"), 21);
  EXPECT_EQ(arm->localPosition(), tb::Vec3(0.0f));     // back at rest
  EXPECT_EQ(leg->localPosition(), tb::Vec3(0, 5, 0));  // after the missing entry: not recorded
  // The way back to idle waits 0.05 s; the extra frame makes sure the frame on which it falls due
  // has run.
  Advance(0.05 + kFrame64);
  EXPECT_EQ(animator->GetInteger("AnimValue"), 0);
  EXPECT_EQ(avata->currentAnim(), QZAnimationAvata::QZAnimationType::Idle);
  // A shoot asked for within the 0.05 s stays.
  avata->AnimEatRight();
  // Replaces the eating animation while its return to idle is still pending. When that falls due
  // the current animation is Shoot, so it must leave it alone; the 0.1 s below is twice the wait.
  avata->AnimShoot();
  Advance(0.1);
  EXPECT_EQ(animator->GetInteger("AnimValue"), 1);
  EXPECT_EQ(avata->currentAnim(), QZAnimationAvata::QZAnimationType::Shoot);
}

TEST_F(CharacterAndPropsTest, ByNameTheStatesPlayFromTheirStart) {
  tb::SceneObject* o = Character(false);
  auto* animator = o->GetComponent<tb::Animator>();
  // By name, dying shows the Walk(2) state; there is no state named after it in the list.
  o->GetComponent<QZAnimationAvata>()->AnimDying();
  EXPECT_EQ(animator->currentState(), "Walk(2)");
  o->GetComponent<QZAnimationAvata>()->AnimEatLeft();
  // Four times the 0.05 s after which the by-value character went back to idle. By name the eating
  // state is expected to stay.
  Advance(0.2);
  EXPECT_EQ(animator->currentState(), "LeftEat2(21)");
  // The tutorial driver is a second component on the same Animator and takes over from whatever
  // state the avatar left playing.
  o->GetComponent<QZAnimationWorkerTutorial>()->AnimTutorial();
  EXPECT_EQ(animator->currentState(), "Tutorial(1)");
}

// Events come at 0, 0.15, 0.20 and 0.40 s of game time. The first is too early, the second passes,
// the third is only 0.05 s after it and is dropped, and the fourth passes after 0.25 s.
TEST_F(CharacterAndPropsTest, TheRelayPassesAtMostOneEventPerTenthOfASecond) {
  tb::SceneObject* o = Spawn(std::string(R"({"name": "Bear", "components": [{"type": "Animator", )") + kStates +
                             R"(}, {"type": "QZAnimationEventReceiver"}]})");
  IAnimationEventReceiver* relay = o->GetComponent<QZAnimationEventReceiver>();
  int fired = 0;
  relay->set_OnFireAnimationEvent(tb::Callback<>([&] { ++fired; }));
  auto* animator = o->GetComponent<tb::Animator>();
  animator->FireEvent("FireAnimationEvent");
  EXPECT_EQ(fired, 0);  // within its first 0.1 s
  Advance(0.15);
  animator->FireEvent("FireAnimationEvent");
  Advance(0.05);
  animator->FireEvent("FireAnimationEvent");
  EXPECT_EQ(fired, 1);
  Advance(0.2);
  animator->FireEvent("FireAnimationEvent");
  EXPECT_EQ(fired, 2);
  animator->FireEvent("SomethingElse");
  EXPECT_EQ(fired, 2);
  // Paused time holds the clock.
  tb::Time::Pause("ad");
  // Game time is still 0.40 s after this, the moment of the last event passed on, so the next one
  // is dropped. A relay on real time would let it through.
  Advance(1.0);
  animator->FireEvent("FireAnimationEvent");
  EXPECT_EQ(fired, 2);
}

TEST_F(CharacterAndPropsTest, ACoinIsBackAtRestOnEveryHandOut) {
  QZPfCoin* coin = pool->PopupCoin(nullptr);
  ASSERT_NE(coin, nullptr);
  coin->AddForce({0, 100, 0});
  // The force turns into velocity only when physics steps, so time has to run before the coin is
  // given back.
  Advance(0.5);
  // Makes sure the coin was really moving; without this the zero velocities below would prove
  // nothing.
  EXPECT_NE(coin->body()->velocity, tb::Vec3(0.0f));
  pool->ReturnCoin(coin);
  QZPfCoin* again = pool->PopupCoin(nullptr);
  // The checks after this mean something only if the pool hands out the very coin that was thrown.
  ASSERT_EQ(again, coin);
  EXPECT_EQ(again->body()->velocity, tb::Vec3(0.0f));
  EXPECT_EQ(again->body()->angularVelocity, tb::Vec3(0.0f));
  EXPECT_EQ(again->body()->transform()->localRotation(), tb::Quat(1, 0, 0, 0));
}

// Four children, of which two count as debris: NoBody has no rigidbody and Off is inactive. Centre
// sits at the origin and is piece 0, Side stands 1 unit along x and is piece 1. Neither uses
// gravity, so any speed comes from the blast.
constexpr const char* kDebris = R"("children": [{"name": "Root", "children": [
    {"name": "Centre", "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider", "isTrigger": true}]},
    {"name": "Side", "transform": {"position": [1, 0, 0]},
     "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"}]},
    {"name": "NoBody", "components": [{"type": "BoxCollider"}]},
    {"name": "Off", "active": false, "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}]}])";

TEST_F(CharacterAndPropsTest, DebrisExplodesOnceHidesAndIsPutBackHeld) {
  // The minimum force is larger than the maximum on purpose of the check below, which accepts a
  // push anywhere between 200 and 500. The object has to outlive its blast, because it is reset
  // and exploded again.
  tb::SceneObject* o = Spawn(std::string(R"({"name": "Blast", "components": [{"type": "QZRigidExplosion",
      "_rootDebris": {"ref": "Blast/Root"}, "_explodingForceMin": 500, "_explodingForceMax": 200,
      "_explodingCenterOffset": [0, 0, 0], "_debrisDisappearTime": 1, "_autoDestroy": false}], )") +
                             kDebris + "}");
  auto* blast = o->GetComponent<QZRigidExplosion>();
  ASSERT_EQ(blast->debris().count(), 2);
  tb::Rigidbody* centre = blast->debris().piece(0);
  tb::Rigidbody* side = blast->debris().piece(1);
  // Pieces are held kinematic from the start, so nothing moves them before the blast.
  EXPECT_TRUE(side->isKinematic);
  // The JSON makes this collider a trigger; collecting the piece has turned it solid.
  EXPECT_FALSE(centre->GetComponent<tb::Collider>()->isTrigger);
  int hidden = 0;
  blast->OnAllMeshDestroyed = tb::Callback<>([&] { ++hidden; });
  blast->Explode();
  // A second call during a blast adds nothing: the push stays within the range of a single one and
  // the callback comes once.
  blast->Explode();
  engine->Step(0.02);
  EXPECT_EQ(centre->velocity, tb::Vec3(0.0f));  // at the centre: released, not pushed
  EXPECT_FALSE(centre->isKinematic);
  // One push of 200..500 over one fixed step: dv = F * dt / m.
  EXPECT_GE(side->velocity.x, 200 * 0.02f - 1e-3f);
  EXPECT_LE(side->velocity.x, 500 * 0.02f + 1e-3f);
  // With the step above this makes 1.02 s, just past the disappear time of 1 s.
  Advance(1.0);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(side->object()->activeSelf());
  blast->Reset();
  EXPECT_TRUE(side->object()->activeSelf());
  EXPECT_EQ(side->transform()->localPosition(), tb::Vec3(1, 0, 0));
  EXPECT_EQ(side->velocity, tb::Vec3(0.0f));
  EXPECT_TRUE(side->isKinematic);  // held until the next blast
  // Time runs after the reset to show that no speed or force left from the blast moves the piece
  // off its place.
  Advance(0.5);
  EXPECT_EQ(side->transform()->localPosition(), tb::Vec3(1, 0, 0));
  // Unlike the repeated call earlier, this one works: Reset has made the blast ready again, and
  // the piece is released.
  blast->Explode();
  EXPECT_FALSE(side->isKinematic);
}

TEST_F(CharacterAndPropsTest, ABuildingWithoutADisappearTimeKeepsItsPieces) {
  tb::SceneObject* o = Spawn(std::string(R"({"name": "House", "components": [{"type": "QZPfMeshExplosionBuilding",
      "_buildingRoot": {"ref": "House/Root"}, "_explodingCenter": {"ref": "House/Root/Centre"}}], )") +
                             kDebris + "}");
  auto* house = o->GetComponent<QZPfMeshExplosionBuilding>();
  int hidden = 0;
  house->OnAllMeshDestroyed = tb::Callback<>([&] { ++hidden; });
  // The JSON gives no disappear time, so however long the 5 s below run, the callback must not
  // come and the pieces stay active.
  house->ExplodeBuilding();
  Advance(5.0);
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(house->debris().piece(1)->object()->activeSelf());
  // Without a centre nothing is collected.
  tb::SceneObject* bare = Spawn(std::string(R"({"name": "Bare", "components": [{"type": "QZPfMeshExplosionBuilding",
      "_buildingRoot": {"ref": "Bare/Root"}}], )") +
                                kDebris + "}");
  // The same two usable pieces lie under the root; only the missing centre keeps the count at 0.
  EXPECT_EQ(bare->GetComponent<QZPfMeshExplosionBuilding>()->debris().count(), 0);
}

TEST_F(CharacterAndPropsTest, EveryFinishLinePassFiresOneBurstAndOneSound) {
  tb::SceneObject* car = Spawn(R"({"name": "Car", "components": [{"type": "BoxCollider", "isTrigger": true},
      {"type": "QZBlockCarHandler", "_posEffect": {"ref": "Car/Muzzle"}}],
      "children": [{"name": "Muzzle", "transform": {"position": [0, 1, 2]}}]})");
  auto& audio = engine->System<tb::AudioRecorder>();
  // Empties the record so that the counts below hold only the sounds of this car.
  audio.Clear();
  auto* handler = car->GetComponent<QZBlockCarHandler>();
  handler->OnTriggerEnter(*Line("Untagged"));
  EXPECT_EQ(audio.Count(tb::AudioEvent::Kind::Play), 0);
  // Both passes come without a frame between them, so there is no minimum gap. The first burst is
  // still out at the second pass, which is why two separate ones are found.
  handler->OnTriggerEnter(*Line(std::string(TagName::TagFinishLine)));
  handler->OnTriggerEnter(*Line(std::string(TagName::TagFinishLine)));
  EXPECT_EQ(audio.Count(tb::AudioEvent::Kind::Play, "ShootCar"), 2);
  const auto bursts = engine->FindObjectsOfType<QZPfEffectShootCar>();
  ASSERT_EQ(bursts.size(), 2u);
  // The car stands at the origin, so the muzzle's local position is also the world position the
  // burst must take.
  EXPECT_EQ(bursts[0]->transform()->position(), tb::Vec3(0, 1, 2));
  EXPECT_TRUE(bursts[0]->IsPlaying());
  // The duration is the template's own, so it must fit within this second together with the 0.2 s
  // wait before a return.
  Advance(1.0);
  EXPECT_EQ(Idle(Kind::QZPfEffectShootCar), 2);
}

TEST_F(CharacterAndPropsTest, ATrailHidesCleanAndAToolPlaysItsEffect) {
  tb::SceneObject* o = Spawn(R"({"name": "Collector", "components": [{"type": "QZPfTrail",
      "_trailRenderer": {"ref": "Collector/Trail"}}], "children": [{"name": "Trail",
      "components": [{"type": "TrailRenderer", "minVertexDistance": 0}]}]})");
  auto* trail = o->GetComponent<QZPfTrail>();
  auto* line = o->transform()->Find("Trail")->GetComponent<tb::TrailRenderer>();
  // The trail is hidden from the start, although the JSON leaves its object active.
  EXPECT_FALSE(line->object()->activeSelf());
  trail->ShowTrail(true);
  for (int i = 0; i < 4; ++i) {
    trail->MoveTo({static_cast<float>(i), 0, 0});
    // A step after each move lets the renderer record a point there; with a minimum vertex
    // distance of 0 no move is too short to count.
    engine->Step(kFrame64);
  }
  const int points = line->positionCount();
  EXPECT_GT(points, 0);
  // Showing a trail that is already shown must not clear it: the points recorded so far stay.
  trail->ShowTrail(true);
  EXPECT_EQ(line->positionCount(), points);
  trail->ShowTrail(false);
  // Only hiding and showing again starts an empty line, so the old path does not reappear.
  trail->ShowTrail(true);
  EXPECT_EQ(line->positionCount(), 0);

  // The system does not play on awake, so if it plays below, StartToolEffect began it.
  auto* tool = SpawnComponent<QZPfToolBase>(R"({"name": "Tool", "components": [
      {"type": "ParticleSystem", "playOnAwake": false}, {"type": "QZPfToolBase", "_particle": {"ref": "Tool"}}]})");
  tool->StartToolEffect();
  EXPECT_TRUE(tool->GetComponent<tb::ParticleSystem>()->isPlaying());
  tool->StopToolEffect();
  EXPECT_FALSE(tool->GetComponent<tb::ParticleSystem>()->isPlaying());
  tool->ShowTool(false);
  EXPECT_FALSE(tool->IsVisible());
}

}  // namespace
}  // namespace effectstest
