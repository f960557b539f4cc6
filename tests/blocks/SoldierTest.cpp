// The soldier's finish scene: bursts on its animation events once turned,
// its targets' hit table, bullets that reach a thin board at any frame
// rate and end once, and bullets that go back to their pool with the
// figure.
#include <cmath>

#include "blocks/QZBlockFinishActionSoldier.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "managers/ObjectPoolManager.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using Builder = QZPfBlockBuilderBase;
using Kind = ResourceLoader::PrefabKind;

// A target on the line of fire at distance z: a pole with a thin board one unit up.
tb::Json Target(const std::string& name, float z) {
  return Obj(name,
             {{{"type", "QZBlockFinishActionSoldierTarget"},
               {"_pivotPole", Ref("Scene/" + name + "/Pole")},
               {"_pivotTarget", Ref("Scene/" + name + "/Pole/Board")}},
              {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}}},
             {Obj("Pole", tb::Json::array(),
                  {Obj("Board", {{{"type", "BoxCollider"}, {"size", {1.0, 1.0, 0.1}}}}, tb::Json::array(), {0, 1, 0})},
                  {0, 0, 0})},
             {0, 0, z});
}

class SoldierTest : public BlocksTest {
 protected:
  // The muzzle at (0, 1, 0) aims along +z (or +x, past every target).
  void SpawnSoldier(std::vector<float> targetsAt, bool aimAside = false) {
    FigureSpec spec = LinearFigure(1);
    spec.finishType = "QZBlockFinishActionSoldier";
    tb::Json targets = tb::Json::array(), refs = tb::Json::array();
    for (std::size_t i = 0; i < targetsAt.size(); ++i) {
      const std::string name = "T" + std::to_string(i);
      targets.push_back(Target(name, targetsAt[i]));
      refs.push_back(Ref("Scene/" + name));
    }
    spec.finishFields = {{"_rootForAll", Ref("Scene")},
                         {"_animEventReceiver", Ref("Relay")},
                         {"_targets", refs},
                         {"_bulletSpawnPosition", Ref("Muzzle")},
                         {"_bulletShootDirection", Ref("Aim")}};
    spec.scene = {Obj("Scene", tb::Json::array(), targets, {0, 0, 0}),
                  Obj("Relay", {{{"type", "FakeAnimationRelay"}}}, tb::Json::array(), {0, 0, 0}),
                  Obj("Muzzle", tb::Json::array(), tb::Json::array(), {0, 1, 0}),
                  Obj("Aim", tb::Json::array(), tb::Json::array(),
                      aimAside ? std::array<float, 3>{10, 1, 0} : std::array<float, 3>{0, 1, 10})};
    figure = SpawnFigure(spec);
    soldier = static_cast<QZBlockFinishActionSoldier*>(figure->FinishAction());
    relay = figure->transform()->Find("Relay")->GetComponent<FakeAnimationRelay>();
  }
  QZBlockFinishActionSoldierTarget* TargetAt(int i) const {
    return figure->transform()->Find("Scene/T" + std::to_string(i))->GetComponent<QZBlockFinishActionSoldierTarget>();
  }
  // Runs the scene and waits for its turn; true once it called back.
  bool Start(double dt) {
    soldier->_ExecuteFinishAction(figure, false, [this](Builder*) { ++calls; });
    Step(static_cast<int>(std::ceil(1.5 / dt)) + 1, dt);
    return calls == 1;
  }
  int Shots() { return Audio().Count(tb::AudioEvent::Kind::Play, "BulletShoot"); }
  int Hits() { return Audio().Count(tb::AudioEvent::Kind::Play, "BulletHit"); }
  int IdleBullets() { return Pool().IdleCount(Kind::QZPfBullet1); }

  Builder* figure = nullptr;
  QZBlockFinishActionSoldier* soldier = nullptr;
  FakeAnimationRelay* relay = nullptr;
  int calls = 0;
};

class SoldierBurstTest : public SoldierTest, public ::testing::WithParamInterface<double> {};

TEST_P(SoldierBurstTest, ThreeShotsATenthApartOnEachEventAfterTheTurn) {
  const double dt = GetParam();
  SpawnSoldier({5}, true);
  EXPECT_FALSE(figure->transform()->Find("Scene")->object()->activeSelf());
  soldier->_ExecuteFinishAction(figure, false, [this](Builder*) { ++calls; });
  EXPECT_TRUE(figure->transform()->Find("Scene")->object()->activeSelf());
  relay->Fire();  // during the turn: ignored
  Step(static_cast<int>(std::ceil(1.5 / dt)) + 1, dt);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(Shots(), 0);
  EXPECT_NEAR(figure->GetLocalEulerAngle().y, 110.0f, 1e-3f);
  EXPECT_FLOAT_EQ(figure->GetScaleMultiplier(), 0.9f);
  // Two events 0.15 s apart: one shot of the first burst, then three.
  relay->Fire();
  std::vector<double> shots;
  const double start = tb::Time::timeAsDouble();
  for (int frame = 0; frame < static_cast<int>(0.6 / dt); ++frame) {
    if (frame == static_cast<int>(std::lround(0.15 / dt))) relay->Fire();
    const int before = Shots();
    Step(1, dt);
    if (Shots() > before) shots.push_back(tb::Time::timeAsDouble() - start);
  }
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_NEAR(shots[0], 0.1, dt + 1e-6);
  const double second = std::lround(0.15 / dt) * dt;
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(shots[i], second + 0.1 * i, dt + 1e-6) << i;
  EXPECT_EQ(soldier->BulletsInFlight(), 4);
  soldier->_ExecuteFinishAction(figure, false, [this](Builder*) { ++calls; });
  EXPECT_EQ(calls, 2);  // a repeat calls back at once, without a second turn
}

INSTANTIATE_TEST_SUITE_P(Soldier, SoldierBurstTest, ::testing::Values(kFrame60, kFrame64),
                         [](const auto& info) { return info.param == kFrame60 ? "At60" : "At64"; });

TEST_F(SoldierTest, ASecondRequestDuringTheTurnStartsNoSecondRun) {
  SpawnSoldier({5}, true);
  soldier->_ExecuteFinishAction(figure, false, [this](Builder*) { ++calls; });
  Step(30);
  soldier->_ExecuteFinishAction(figure, false, [this](Builder*) { ++calls; });
  EXPECT_EQ(calls, 1);  // called back at once
  Step(100);
  EXPECT_EQ(calls, 2);  // and the first run's once
  EXPECT_FLOAT_EQ(figure->GetScaleMultiplier(), 0.9f);
}

// Hits 1 and 2 shake the board, the third fells the target for 2 s plus its
// rise; hits meanwhile do not count.
TEST_F(SoldierTest, TargetTable) {
  SpawnSoldier({5});
  figure->transform()->Find("Scene")->object()->SetActive(true);
  QZBlockFinishActionSoldierTarget* target = TargetAt(0);
  tb::Transform* pole = target->transform()->Find("Pole");
  struct Row {
    double at;  // seconds since the first hit
    int hitsBefore, hitsAfter;
    bool lying;
  };
  const Row rows[] = {
      {0.0, 0, 1, false}, {0.5, 1, 2, false}, {1.0, 2, 3, true}, {2.0, 3, 3, true},  // lying
      {3.1, 3, 3, false},  // rising: 2 s after the fall, for 0.2 s
      {3.5, 0, 1, false},  // stood up: counts again
  };
  double now = 0.0;
  for (const Row& r : rows) {
    Step(static_cast<int>(std::lround((r.at - now) * 64)));
    now = r.at;
    EXPECT_EQ(target->CurrentHitCount(), r.hitsBefore) << r.at;
    target->Hit();
    EXPECT_EQ(target->CurrentHitCount(), r.hitsAfter) << r.at;
    EXPECT_EQ(target->IsLyingDown(), r.lying) << r.at;
    if (r.at == 1.0) {
      Step(13);  // the 0.2 s fall
      EXPECT_NEAR(pole->localEulerAngles().x, 280.0f, 1e-2f);
      now += 13.0 / 64;
    }
  }
  EXPECT_LT(tb::Angle(pole->localRotation(), tb::Quat(1, 0, 0, 0)), 1e-2f);
}

class SoldierHitTest : public SoldierTest, public ::testing::WithParamInterface<double> {};

// At 10 frames a second a bullet jumps 3 units a frame, far more than the
// board is thick: it still hits, and ends there.
TEST_P(SoldierHitTest, BulletsReachTheBoardAtAnyFrameRate) {
  const double dt = GetParam();
  SpawnSoldier({5});
  ASSERT_TRUE(Start(dt));
  relay->Fire();
  Step(static_cast<int>(1.0 / dt), dt);
  EXPECT_EQ(Shots(), 3);
  EXPECT_EQ(Hits(), 3);
  EXPECT_EQ(TargetAt(0)->CurrentHitCount(), 3);
  EXPECT_TRUE(TargetAt(0)->IsLyingDown());
  EXPECT_EQ(soldier->BulletsInFlight(), 0);
  // Every bullet is back (a returned one may have been fired again).
  const auto bullets = engine->FindObjectsOfType<QZPfBulletBase>(true);
  EXPECT_EQ(IdleBullets(), static_cast<int>(bullets.size()));
  for (const QZPfBulletBase* b : bullets) EXPECT_FALSE(b->IsShooting());
}

INSTANTIATE_TEST_SUITE_P(Soldier, SoldierHitTest, ::testing::Values(kFrame60, kFrame64, 0.1), [](const auto& info) {
  return info.param == kFrame60 ? "At60" : info.param == kFrame64 ? "At64" : "At10";
});

// Two boards touched in one step: the bullet ends at one of them, once.
TEST_F(SoldierTest, ABulletTouchingTwoBoardsAtOnceEndsOnce) {
  SpawnSoldier({5, 5});
  ASSERT_TRUE(Start(0.1));
  relay->Fire();
  Step(4, 0.1);  // the first shot has crossed both boards
  EXPECT_EQ(Hits(), 1);
  EXPECT_EQ(TargetAt(0)->CurrentHitCount() + TargetAt(1)->CurrentHitCount(), 1);
  EXPECT_EQ(IdleBullets(), 1);
}

TEST_F(SoldierTest, BulletEndsOnTheFrameItPassesItsFlightLength) {
  SpawnSoldier({5}, true);
  ASSERT_TRUE(Start(0.1));
  relay->Fire();
  Step(1, 0.1);  // the first shot leaves
  ASSERT_EQ(soldier->BulletsInFlight(), 1);
  int frames = 0;
  while (IdleBullets() == 0 && frames < 20) {
    Step(1, 0.1);
    ++frames;
  }
  EXPECT_EQ(frames, 7);  // 3 units a frame: 21 >= 20
}

TEST_F(SoldierTest, CleanupAndDestructionReturnEveryBulletWithoutCallingBack) {
  SpawnSoldier({}, true);
  ASSERT_TRUE(Start(kFrame64));
  relay->Fire();
  Step(20);
  ASSERT_EQ(soldier->BulletsInFlight(), 3);
  figure->Cleanup();
  EXPECT_EQ(soldier->BulletsInFlight(), 0);
  EXPECT_EQ(IdleBullets(), 3);
  EXPECT_TRUE(soldier->IsStarted());
  // Fired again, then the figure goes: the bullets stay with the pool.
  relay->Fire();
  Step(24);
  std::vector<tb::Handle<QZPfBulletBase>> bullets;
  for (QZPfBulletBase* b : figure->object()->GetComponentsInChildren<QZPfBulletBase>()) bullets.emplace_back(b);
  ASSERT_EQ(bullets.size(), 3u);
  // They fly as the figure's children, so they go with it, quietly.
  tb::LogCapture log;
  tb::Destroy(figure->object());
  Step(60);
  for (const auto& b : bullets) EXPECT_FALSE(b);
  EXPECT_EQ(log.Count(tb::LogLevel::Error), 0);
  QZPfBulletBase* fresh = Pool().PopupBullet(nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsShooting());
}

TEST_F(SoldierTest, AZeroAimKeepsTheBulletsRotation) {
  QZPfBulletBase* bullet = Pool().PopupBullet(nullptr);
  ASSERT_NE(bullet, nullptr);
  bullet->transform()->set_rotation(tb::Quat(0, 0, 1, 0));
  bullet->BeginShooting(tb::Vec3(0.0f), 30, 20);
  Step(3);
  EXPECT_EQ(bullet->transform()->rotation(), tb::Quat(0, 0, 1, 0));
  EXPECT_EQ(bullet->Position(), tb::Vec3(0.0f));
}

}  // namespace
}  // namespace blockstest
