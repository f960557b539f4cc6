// The gun post event and its shielded dummy: the figure's turn, what one
// load event does, clean-up and the silhouette; the shield's release
// totals, its reset and its check, and the dummy's hits, death and return.
#include <cmath>

#include "blocks/QZBlockPartPrePostEventShootBullet.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbGlobal.h"
#include "managers/MaterialManager.h"
#include "managers/ObjectPoolManager.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using Builder = QZPfBlockBuilderBase;
using Kind = ResourceLoader::PrefabKind;

// One debris piece. The body starts kinematic, so it stays put until a release or a knock turns
// that off. The number of materials decides which silhouette set the piece gets, and children
// allows pieces nested inside pieces.
tb::Json Piece(const std::string& name, std::array<float, 3> at, int materials = 1,
               tb::Json children = tb::Json::array()) {
  tb::Json list = tb::Json::array();
  for (int i = 0; i < materials; ++i) list.push_back({{"asset", "Materials/ToyBlue"}});
  return Obj(name,
             {{{"type", "MeshFilter"}, {"mesh", {{"asset", "Meshes/Cube"}}}},
              {{"type", "MeshRenderer"}, {"materials", list}},
              {{"type", "BoxCollider"}, {"size", {0.2, 0.2, 0.1}}},
              {{"type", "Rigidbody"}, {"isKinematic", true}},
              {{"type", "QZBlockPartPrePostRigidExplosionDebris"}}},
             children, at);
}

// The dummy at (0, 1, 5): a body and a 5 x 5 shield in front of it, 0.2 apart.
tb::Json Dummy(float health = 10) {
  // Names are row, then column: P00 is the bottom left piece at (-0.4, -0.4) and P44 the top right
  // one at (0.4, 0.4). The pieces are 0.2 wide at a spacing of 0.2, so they touch without
  // overlapping. In the figure they lie at z = 5 - 0.2 = 4.8.
  tb::Json pieces = tb::Json::array();
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i)
      pieces.push_back(Piece("P" + std::to_string(j) + std::to_string(i), {0.2f * i - 0.4f, 0.2f * j - 0.4f, 0}));
  return Obj("Dummy",
             {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {1.2, 1.2, 1.0}}},
              {{"type", "QZBlockPartPrePostEnemy"},
               {"_shield", Ref("Dummy/Shield")},
               {"_characterEnemy", Ref("Dummy/Body")},
               {"_healthOriginal", health}}},
             {Piece("Body", {0, 0, 0.3f}, 3),
              Obj("Shield", {{{"type", "QZBlockPartPrePostRigidExplosion"}, {"_rootDebris", Ref("Dummy/Shield")}}},
                  pieces, {0, 0, -0.2f})},
             {0, 1, 5});
}

class GunTest : public BlocksTest {
 protected:
  // The gun at the origin aims along +z at the dummy, or along +x past it.
  void SpawnGun(bool aimAtDummy = true, float health = 10) {
    FigureSpec spec = LinearFigure(1);
    spec.stepEvents = {{"Gun"}};
    spec.events = {"Gun"};
    spec.eventFields["Gun"] = {{"type", "QZBlockPartPrePostEventShootBullet"},
                               {"_bulletLoadBeginPosition", Ref("Points/LoadBegin")},
                               {"_bulletLoadEndPosition", Ref("Points/Chamber")},
                               {"_bulletShellDirection", Ref("Points/ShellOut")},
                               {"_bulletSpawnPosition", Ref("Points/Muzzle")},
                               {"_bulletShootDirection", Ref(aimAtDummy ? "Points/AimDummy" : "Points/AimAside")},
                               {"_animEventReceiverBulletLoad", Ref("Relay")},
                               {"_bulletObject", Ref("Cartridge")},
                               {"_enemy", Ref("Dummy")}};
    spec.scene = {Obj("Points", {},
                      {Obj("LoadBegin", {}, {}, {0, 2, 0}), Obj("Chamber", {}, {}, {0, 1, 0}),
                       Obj("ShellOut", {}, {}, {-1, 2, 0}), Obj("Muzzle", {}, {}, {0, 1, 0.5f}),
                       Obj("AimDummy", {}, {}, {0, 1, 5}), Obj("AimAside", {}, {}, {10, 1, 0.5f})}),
                  Obj("Relay", {{{"type", "FakeAnimationRelay"}}}), Obj("Cartridge"), Dummy(health)};
    figure = SpawnFigure(spec);
    gun = figure->transform()->Find("Events/Gun")->GetComponent<QZBlockPartPrePostEventShootBullet>();
    relay = figure->transform()->Find("Relay")->GetComponent<FakeAnimationRelay>();
    enemy = gun->Enemy();
    shield = enemy->Shield();
  }
  // Shows the figure's only step, whose post event is the gun, and waits until the turn is over;
  // load events are ignored before that. 97 steps of 1/64 s are 1.52 s, just past the turn. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void StartFiring() {
    figure->ShowNextBlockPart(false, true, false);
    Step(97);  // the 1.5 s turn
    ASSERT_TRUE(gun->IsStarted());
  }
  int Sounds(const char* clip) { return Audio().Count(tb::AudioEvent::Kind::Play, clip); }

  Builder* figure = nullptr;
  QZBlockPartPrePostEventShootBullet* gun = nullptr;
  FakeAnimationRelay* relay = nullptr;
  QZBlockPartPrePostEnemy* enemy = nullptr;
  QZBlockPartPrePostRigidExplosion* shield = nullptr;
};

struct TurnCase {
  float beginY, endY;
};

class GunTurnTest : public GunTest, public ::testing::WithParamInterface<TurnCase> {};

// The half-way check tells the two ways round apart, which the end pose cannot, as -90 and 270 are
// the same angle. From 45 the short way is at -22.5 after half the turn, the long way would be at
// 157.5. 48 steps are 0.75 s, half of 1.5, where the scale is (1 + 0.75) / 2 = 0.875.
TEST_P(GunTurnTest, TurnsTheShortWayAndShrinksToThreeQuarters) {
  SpawnGun();
  figure->SetLocalEulerAngle(tb::Vec3(0, GetParam().beginY, 0));
  figure->SetScaleMultiplier(0.5f);  // the turn starts from 1 whatever the factor
  figure->ShowNextBlockPart(false, true, false);
  EXPECT_FLOAT_EQ(figure->GetScaleMultiplier(), 1.0f);
  relay->Fire();  // during the turn: ignored
  Step(48);
  EXPECT_NEAR(figure->GetScaleMultiplier(), 0.875f, 1e-3f);
  // The midpoint may be negative while the engine may report the same pose as a positive angle, so
  // both sides are normalized before they are compared.
  const float midway = (GetParam().beginY + GetParam().endY) / 2;
  EXPECT_NEAR(UmbGlobal::NormalizedAngle(figure->GetLocalEulerAngle().y), UmbGlobal::NormalizedAngle(midway), 0.5f);
  EXPECT_FALSE(gun->IsStarted());
  Step(49);
  EXPECT_TRUE(gun->IsStarted());
  EXPECT_FLOAT_EQ(figure->GetScaleMultiplier(), 0.75f);
  EXPECT_NEAR(figure->GetLocalEulerAngle().y, 270.0f, 1e-2f);
  EXPECT_EQ(Sounds("BulletShoot"), 0);
}

// From 45 the figure goes back to -90 (135 degrees), from 200 on to 270.
INSTANTIATE_TEST_SUITE_P(Gun, GunTurnTest,
                         ::testing::Values(TurnCase{45, -90}, TurnCase{200, 270}, TurnCase{0, -90}, TurnCase{300, 270}),
                         [](const auto& info) { return "From" + std::to_string(static_cast<int>(info.param.beginY)); });

TEST_F(GunTest, ALoadEventFiresABulletAndThrowsAShell) {
  // Aiming aside lets the bullet fly its full range instead of ending at the dummy.
  SpawnGun(false);
  StartFiring();
  tb::Transform* cartridge = figure->transform()->Find("Cartridge");
  EXPECT_FALSE(cartridge->object()->activeSelf());
  relay->Fire();
  EXPECT_TRUE(cartridge->object()->activeSelf());
  EXPECT_EQ(cartridge->position(), tb::Vec3(0, 2, 0));
  // Loading takes about 0.1 s: after 6 steps (0.094 s) nothing has been fired, and the seventh
  // brings the shot, the effect and the shell together.
  Step(6);
  EXPECT_EQ(Sounds("BulletShoot"), 0);
  Step(1);  // 0.109 s
  EXPECT_FALSE(cartridge->object()->activeSelf());
  EXPECT_EQ(FakeEffect::Count(10230), 1);
  EXPECT_EQ(FakeEffect::Starts().back().position, tb::Vec3(0, 1, 0));
  EXPECT_EQ(Sounds("BulletShoot"), 1);
  EXPECT_EQ(gun->BulletsInFlight(), 1);
  ASSERT_EQ(gun->ShellsOut(), 1);
  QZPfBulletShell* shell = engine->FindObjectOfType<QZPfBulletShell>();
  ASSERT_NE(shell, nullptr);
  // The shell has no parent, so the figure's own movement does not carry it along.
  EXPECT_EQ(shell->transform()->parent(), nullptr);
  Step(2);  // a fixed step has applied the throw: 150 to 200 over a fixed step, mass 1
  // Gravity changes only the y part, so the horizontal speed is compared. The throw goes from the
  // chamber (0, 1, 0) towards (-1, 2, 0), which is 45 degrees up, and so 1 / sqrt(2) of it is
  // horizontal. With a fixed step of 0.02 s the limits would be about 2.12 and 2.83.
  const float speed = tb::Magnitude(shell->Body()->velocity - tb::Vec3(0, shell->Body()->velocity.y, 0));
  const float dv = tb::Time::fixedDeltaTime();
  EXPECT_GE(speed, 150 * dv / std::sqrt(2.0f) - 0.01f);
  EXPECT_LE(speed, 200 * dv / std::sqrt(2.0f) + 0.01f);
  // The bullet (speed 5) is gone after its 10 units; the shell after 3 s.
  Step(122);
  EXPECT_EQ(gun->BulletsInFlight(), 1);
  Step(8);
  EXPECT_EQ(gun->BulletsInFlight(), 0);
  EXPECT_EQ(gun->ShellsOut(), 1);
  Step(192 - 130);
  EXPECT_EQ(gun->ShellsOut(), 0);
  EXPECT_EQ(Pool().IdleCount(Kind::QZPfBulletShell), 1);
}

TEST_F(GunTest, CleanupReturnsEverythingAtOnce) {
  SpawnGun();
  StartFiring();
  // The two load events are 7 steps apart, so the first shot is done before the second load
  // begins. The first bullet has then flown only about half a unit, so neither has reached the
  // dummy when Cleanup runs.
  relay->Fire();
  Step(7);
  relay->Fire();
  Step(7);
  ASSERT_EQ(gun->BulletsInFlight(), 2);
  ASSERT_EQ(gun->ShellsOut(), 2);
  shield->Explode(0.2f, tb::Vec3(0, 1, 5));
  Step(1);
  // The shells are gathered while they are still out, so that the same objects can be checked once
  // they are back in the pool.
  std::vector<tb::Handle<QZPfBulletShell>> shells;
  for (QZPfBulletShell* s : engine->FindObjectsOfType<QZPfBulletShell>()) shells.emplace_back(s);
  figure->Cleanup();
  EXPECT_EQ(gun->BulletsInFlight(), 0);
  EXPECT_EQ(gun->ShellsOut(), 0);
  EXPECT_EQ(Pool().IdleCount(Kind::QZPfBullet1), 2);
  EXPECT_EQ(Pool().IdleCount(Kind::QZPfBulletShell), 2);
  // The return timer must be cancelled along with the early return. A timer left running would
  // reach a shell that is already idle, or one handed out again. The 300 steps below (4.7 s) run
  // past the 3 s to show that the idle count stays at 2.
  for (const auto& s : shells) EXPECT_FALSE(s->IsAutoDestroyPending());
  int hidden = 0;
  for (const auto& piece : shield->AllDebris()) hidden += !piece->object()->activeSelf();
  EXPECT_EQ(hidden, 5);  // the flown-off pieces
  EXPECT_TRUE(gun->IsStarted());
  Step(300);  // nothing comes back later
  EXPECT_EQ(Pool().IdleCount(Kind::QZPfBulletShell), 2);
}

// With the gun destroyed, nothing in the figure is left to take its bullet and shell back, so
// their return to the pools must not depend on it.
TEST_F(GunTest, BulletsAndShellsOutliveTheFigureQuietly) {
  SpawnGun(false);
  StartFiring();
  relay->Fire();
  Step(7);
  ASSERT_EQ(gun->ShellsOut(), 1);
  tb::Destroy(figure->object());
  Step(400);  // past the shell's 3 s and the bullet's flight
  EXPECT_EQ(Pool().IdleCount(Kind::QZPfBullet1), 1);
  EXPECT_EQ(Pool().IdleCount(Kind::QZPfBulletShell), 1);
}

// A released piece is no longer a child of the figure, so destroying the figure does not take it
// along through the hierarchy; the pieces need a clean-up of their own. The search includes
// inactive objects, so a piece that was merely hidden would still be counted.
TEST_F(GunTest, ReleasedShieldPiecesGoWithTheFigure) {
  SpawnGun();
  const auto pieces = [this] { return engine->FindObjectsOfType<QZBlockPartPrePostRigidExplosionDebris>(true).size(); };
  const std::size_t before = pieces();  // the shield's 25 and the body
  shield->Explode(0.4f, tb::Vec3(0, 1, 5));
  Step(64 * 5);  // flying off at the scene root
  ASSERT_EQ(shield->ReleasedCount(), 10);
  EXPECT_EQ(pieces(), before);
  tb::Destroy(figure->object());
  Step(1);
  EXPECT_EQ(pieces(), 0u);
}

// The set follows the renderer's material count: the body is built with three materials and a
// shield piece with one.
TEST_F(GunTest, SilhouetteSwitchesTheDummysLook) {
  SpawnGun();
  auto* body = figure->transform()->Find("Dummy/Body")->GetComponent<tb::MeshRenderer>();
  auto* piece = figure->transform()->Find("Dummy/Shield/P00")->GetComponent<tb::MeshRenderer>();
  const auto original = body->sharedMaterials();
  figure->ShowBlockVisualSilhoulette();
  EXPECT_EQ(body->sharedMaterials(), hub->Materials()->BlockSilhoulette2);  // three materials: the two-material set
  EXPECT_EQ(piece->sharedMaterials(), hub->Materials()->BlockSilhoulette1);
  figure->ShowBlockVisualOriginal();
  EXPECT_EQ(body->sharedMaterials(), original);
}

// ---- The dummy ----

TEST_F(GunTest, TenHitsReleaseTheShieldFarthestFirstThenKnockTheBodyOff) {
  SpawnGun();
  const tb::Vec3 hit(0.4f, 1.4f, 4.8f);  // the shield's top right corner
  auto piece = [&](const char* n) {
    return figure->transform()
        ->Find(std::string("Dummy/Shield/") + n)
        ->GetComponent<QZBlockPartPrePostRigidExplosionDebris>();
  };
  // The farthest from the top right corner: the bottom left one and its neighbours.
  const std::vector<QZBlockPartPrePostRigidExplosionDebris*> farthest = {piece("P00"), piece("P01"), piece("P10")};
  // Each hit takes a tenth of the health of 10, and the total is that share of 25 rounded down:
  // 2.5 gives 2 after one hit and 7.5 gives 7 after three. Working from the running total keeps
  // the rounding from adding up, so the tenth hit releases the last piece.
  const int totals[] = {2, 5, 7, 10, 12, 15, 17, 20, 22, 25};
  for (int k = 0; k < 10; ++k) {
    enemy->ForceAttack(1, hit, tb::Vec3(0, 0, 1));
    EXPECT_EQ(shield->ReleasedCount(), totals[k]) << "hit " << k + 1;
    if (k == 0) {
      EXPECT_TRUE(shield->IsReleased(farthest[0]));
      // P01 and P10 are equally far from the hit (1.0, against 1.13 for P00), so either may be the
      // second piece, but not both.
      EXPECT_NE(shield->IsReleased(farthest[1]), shield->IsReleased(farthest[2]));
    }
    Step(1);
  }
  EXPECT_TRUE(enemy->IsDead());
  const tb::Rigidbody* body = enemy->Body()->Body();
  EXPECT_FALSE(body->isKinematic);
  Step(2);
  EXPECT_GT(body->velocity.z, 200 * tb::Time::fixedDeltaTime() - 0.01f);
  // A bullet on the dead dummy flies on, without a sound.
  enemy->ForceAttack(1, hit, tb::Vec3(0, 0, 1));
  EXPECT_EQ(shield->ReleasedCount(), 25);
  // The loop's last step, the 2 above and these 310 make 313 steps since the death, or 4.89 s; the
  // next 10 reach 5.05 s. The return therefore comes 5 s after the death and restores the health,
  // the shield and the body's pose together.
  Step(5 * 64 - 10);
  EXPECT_TRUE(enemy->IsDead());
  Step(10);
  EXPECT_FALSE(enemy->IsDead());
  EXPECT_EQ(enemy->Health(), 10.0f);
  EXPECT_EQ(shield->RemainedCount(), 25);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_NEAR(tb::Distance(enemy->Body()->transform()->localPosition(), tb::Vec3(0, 0, 0.3f)), 0.0f, 1e-5f);
  for (const auto& piece : shield->AllDebris()) EXPECT_EQ(piece->transform()->parent(), shield->transform());
}

TEST_F(GunTest, BulletsHitTheDummyUntilItIsDeadThenPass) {
  SpawnGun();
  StartFiring();
  // Shots come a second apart and the tenth one kills, so shots 11 and 12 meet a dead dummy and
  // must make no hit sound. The run ends about 3 s after the death, before the 5 s return, which
  // would put the shield back and spoil the last check.
  for (int shot = 0; shot < 12; ++shot) {
    relay->Fire();
    Step(64);  // the bullet reaches the dummy 4.5 units on in 0.9 s
  }
  Step(64);
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_EQ(Sounds("BulletHit"), 10);
  EXPECT_EQ(shield->ReleasedCount(), 25);
}

TEST_F(GunTest, ForceZeroDoesNothing) {
  SpawnGun();
  // The zero hit has to come first, because the shake from a real hit would leave a tween running
  // on the same transform.
  enemy->ForceAttack(0, tb::Vec3(0, 1, 5), tb::Vec3(0, 0, 1));
  EXPECT_EQ(enemy->Health(), 10.0f);
  EXPECT_FALSE(tb::IsTweening(enemy->transform()));
  enemy->ForceAttack(1, tb::Vec3(0, 1, 5), tb::Vec3(0, 0, 1));
  EXPECT_TRUE(tb::IsTweening(enemy->transform()));  // the shake
}

// With the health taken as 1, a single hit of force 1 is the whole of it, so the entire shield
// goes at once.
TEST_F(GunTest, FullHealthOfZeroCountsAsOne) {
  SpawnGun(true, 0);
  EXPECT_EQ(enemy->Health(), 1.0f);
  enemy->ForceAttack(1, tb::Vec3(0, 1, 5), tb::Vec3(0, 0, 1));
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_EQ(shield->ReleasedCount(), 25);
}

// Released pieces are hidden by a check (each second) only once they are
// 3 s old, and only a check that follows a release looks.
TEST_F(GunTest, ReleasedPiecesHideOnlyAtACheckAfterALaterRelease) {
  SpawnGun();
  Step(1);
  const double t0 = tb::Time::timeAsDouble();
  shield->Explode(0.1f, tb::Vec3(0, 1, 5));  // 2 pieces
  // This copy holds all 25 pieces in spite of its name, so the counts below are taken over the
  // whole shield.
  const auto first = shield->AllDebris();
  Step(64 * 4);
  int shown = 0;
  for (const auto& p : first) shown += p->object()->activeSelf();
  EXPECT_EQ(shown, 25);                      // the check after the release found them too young
  // The argument is the total share to be released, not an addition: 0.2 of 25 is 5, and 2 are
  // already off. By the check that follows, the first two are over 4 s old and the new three at
  // most about a second. Hidden pieces still count as released.
  shield->Explode(0.2f, tb::Vec3(0, 1, 5));  // 3 more at t0 + 4
  Step(64 * 2);
  EXPECT_GT(tb::Time::timeAsDouble() - t0, 5.0);
  shown = 0;
  for (const auto& p : first) shown += p->object()->activeSelf();
  EXPECT_EQ(shown, 23);  // the first two, not the three younger ones
  EXPECT_EQ(shield->ReleasedCount(), 5);
}

// A piece laid out inside another goes back to its own parent on reset.
TEST_F(GunTest, ResetPutsNestedPiecesBackUnderTheirOwnParents) {
  tb::SceneObject* o =
      Spawn(Obj("Root", {{{"type", "QZBlockPartPrePostRigidExplosion"}, {"_rootDebris", {{"ref", "Root/Outer"}}}}},
                {Piece("Outer", {0, 0, 0}, 1, {Piece("Inner", {0, 1, 0}, 1, {Piece("Deepest", {1, 0, 0})})})}));
  auto* s = o->GetComponent<QZBlockPartPrePostRigidExplosion>();
  ASSERT_EQ(s->DebrisCount(), 3);
  tb::Transform* outer = o->transform()->Find("Outer");
  tb::Transform* inner = o->transform()->Find("Outer/Inner");
  tb::Transform* deepest = o->transform()->Find("Outer/Inner/Deepest");
  s->Explode(1.0f, tb::Vec3(0, -5, 0));
  Step(30);
  EXPECT_EQ(deepest->parent(), nullptr);
  s->Reset();
  EXPECT_EQ(outer->parent(), o->transform());
  EXPECT_EQ(inner->parent(), outer);
  EXPECT_EQ(deepest->parent(), inner);
  EXPECT_EQ(deepest->position(), tb::Vec3(1, 1, 0));
}

}  // namespace
}  // namespace blockstest
