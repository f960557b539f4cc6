// The runner's bodies and runners: steering from the swipe value, the
// going-back speed curve, the slow-down, death reported once, bodies kept
// once and taken from and returned to the pool, the obstacle-ignore window.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "level/QZPfCharacter.h"
#include "level/QZPfHeroBase.h"
#include "level/QZPfRunnerBase.h"
#include "level/QZPfRunnerByHoldBase.h"
#include "level/QZTaskBase.h"
#include "managers/ObjectPoolManager.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using AvataType = DescriptorElement::QZAvataType;

// Builds the objects under test one at a time, with no level around them: a runner from JSON, a
// task that writes its completions into `reports`, and bare tagged colliders handed straight to a
// body's trigger method. Time moves on only through `Step`, at 1/64 s a frame by default, or
// through the dt given to `SetInput`, so each delay below can be checked to the frame.
class RunnerCharacterTest : public LevelTest {
 protected:
  // `fields` is merged over the component's JSON, so a test can set the runner's serialized fields
  // before it is spawned; with no argument the runner has its defaults, among them a speed of 10.
  QZPfRunnerBase* MakeRunner(const tb::Json& fields = tb::Json::object()) {
    tb::Json runner = {{"type", "QZPfRunnerBase"}};
    runner.update(fields);
    return Spawn({{"name", "Runner"}, {"components", {runner}}})->GetComponent<QZPfRunnerBase>();
  }
  // A task with its gesture handler that counts its completion reports.
  QZTaskBase* MakeTask() {
    QZTaskBase* task =
        Spawn({{"name", "Task"}, {"components", {{{"type", "QZTaskSample"}}, {{"type", "QZInputHandlerTap"}}}}})
            ->GetComponent<QZTaskBase>();
    // Only the success flag is kept, so `{false}` means exactly one failed completion, and the
    // length of the list tells how often the task reported.
    task->OnTaskComplete = [this](QZTaskBase*, bool success, bool) { reports.push_back(success); };
    return task;
  }
  static tb::Collider* MakeCollider(const std::string& tag) {
    tb::SceneObject* o = tb::SceneObject::Create("Other");
    o->set_tag(tag);
    return o->AddComponent<tb::BoxCollider>();
  }
  std::vector<bool> reports;
};

TEST_F(RunnerCharacterTest, TheSwipeValuePutsTheRunnerAcrossTheRoadAndTimeMovesItOn) {
  QZPfRunnerBase* runner = MakeRunner();
  // Within -1 to 1 the x is the swipe times 4, so 0.5 gives 2. Swipes past either end are clamped:
  // -3 stays at -4 and 2 at 4.
  const struct { float swipe, x; } cases[] = {{-1, -4}, {0, 0}, {1, 4}, {0.5f, 2}, {-0.25f, -1}, {-3, -4}, {2, 4}};
  float z = 0.0f;
  for (const auto& c : cases) {
    runner->SetInput(c.swipe, 0.25f);
    // Every call adds 2.5 to z whatever the swipe, so the seven cases end at 17.5.
    z += 10.0f * 0.25f;
    EXPECT_FLOAT_EQ(runner->Position().x, c.x) << "swipe " << c.swipe;
    EXPECT_FLOAT_EQ(runner->Position().z, z);
  }
  // A paused runner ignores the time it is given: z stays at 17.5 after another quarter second.
  runner->PauseRunner();
  runner->SetInput(1, 0.25f);
  EXPECT_FLOAT_EQ(runner->Position().z, z);
}

TEST_F(RunnerCharacterTest, GoingBackRunsBackAtHalfSpeedThenForwardToFullSpeed) {
  QZPfRunnerBase* runner = MakeRunner({{"_runningMode", 1}, {"_goingBackDuration", 2}});
  // t runs to 2 over the duration: 0.5, 1.5 and 2 after 0.5, 1.5 and 2 s.
  const struct {
    // `dt` is the time each call adds, not the time elapsed. The three cases drive the same runner
    // in order, and their sum, 0.5 + 1.0 + 0.5, reaches the 2 s duration exactly; there the mode
    // changes and the speed is the full 10.
    float dt, speed;
    bool stillGoingBack;
  } cases[] = {{0.5f, -2.5f, true}, {1.0f, 2.5f, true}, {0.5f, 10.0f, false}};
  for (const auto& c : cases) {
    runner->SetInput(0, c.dt);
    EXPECT_FLOAT_EQ(runner->SpeedCurrent(), c.speed);
    EXPECT_EQ(runner->RunningMode() == QZPfRunnerBase::QZRunningMode::GoBackFor, c.stillGoingBack);
  }
  // A run back of no length ends at once instead of dividing by zero.
  QZPfRunnerBase* instant = MakeRunner({{"_runningMode", 1}, {"_goingBackDuration", 0}});
  instant->SetInput(0, 0.1f);
  EXPECT_FLOAT_EQ(instant->SpeedCurrent(), 10.0f);
}

TEST_F(RunnerCharacterTest, ASlowDownLastsHalfASecond) {
  QZPfRunnerBase* runner = MakeRunner();
  runner->_SetSpeedSlow();
  EXPECT_FLOAT_EQ(runner->SpeedCurrent(), 8.0f);
  // 31 frames are about 0.484 s, still inside the slow-down; the next frame reaches 0.5 s and must
  // end it.
  Step(31);
  EXPECT_FLOAT_EQ(runner->SpeedCurrent(), 8.0f);
  Step(1);  // 32 frames of 1/64 s
  EXPECT_FLOAT_EQ(runner->SpeedCurrent(), 10.0f);
}

TEST_F(RunnerCharacterTest, DeathAsksTheTaskOnceAndNeedsNoTask) {
  QZPfRunnerBase* runner = MakeRunner();
  // This death must not use up the single report: the same runner, given a task afterwards, still
  // has to report when its life is set to 0 again.
  runner->set_RunnerLife(0);  // no task: it only dies
  runner->ParentTask = MakeTask();
  runner->set_RunnerLife(0);
  runner->set_RunnerLife(-1);
  Step(31);
  EXPECT_TRUE(reports.empty());  // after 0.5 s
  Step(1);
  EXPECT_EQ(reports, std::vector<bool>{false});
  // One more second leaves room for a second report, which the call with -1 would cause if each
  // drop to zero or below started its own delay.
  Step(64);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(RunnerCharacterTest, BodiesComeFromThePoolAreKeptOnceAndGoBack) {
  QZPfRunnerBase* runner = MakeRunner();
  // The runner stands away from the origin, so a body left at the world's origin would fail the
  // position check below.
  runner->transform()->set_position(tb::Vec3(1, 0, 5));
  runner->AddAvata(AvataType::Avata1);
  ASSERT_EQ(runner->Avatas().size(), 1u);
  QZPfAvataBase* body = runner->Avatas()[0].Get();
  EXPECT_EQ(body->transform()->parent(), runner->transform());
  EXPECT_EQ(body->transform()->position(), tb::Vec3(1, 0, 5));
  EXPECT_NE(body->AnimationAvata(), nullptr);
  EXPECT_NE(dynamic_cast<QZPfHeroBase*>(body), nullptr);
  // The same body again, a null body and kinds without a pool must all leave the list as it is. A
  // body listed twice would also be handed back twice by `Cleanup`.
  runner->AddAvata(body);
  runner->AddAvata(nullptr);
  runner->AddAvata(AvataType::None);  // no pool of that kind
  runner->AddAvata(AvataType::AvataLast);
  EXPECT_EQ(runner->Avatas().size(), 1u);
  runner->AnimDying();
  runner->Cleanup();
  EXPECT_TRUE(runner->Avatas().empty());
  EXPECT_EQ(hub->ObjectPool()->IdleCount(ResourceLoader::PrefabKind::QZPfAvata1), 1);
}

TEST_F(RunnerCharacterTest, ACharacterShowsOneBodyAtItsPivotOrNoneForAKindWithoutAPool) {
  // The pivot is raised by 2, which tells a body placed at its pivot (local 0, world height 2)
  // from one placed at the character's root.
  auto* character = Spawn({{"name", "C"},
                           {"components", {{{"type", "QZPfCharacter"}, {"_pivot", {{"ref", "C/Pivot"}}}}}},
                           {"children", {{{"name", "Pivot"}, {"transform", {{"position", {0, 2, 0}}}}}}}})
                        ->GetComponent<QZPfCharacter>();
  character->SetAvataType(AvataType::Avata1);
  QZPfAvataBase* body = character->CharacterAvata();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->transform()->localPosition(), tb::Vec3(0));
  EXPECT_EQ(body->transform()->position(), tb::Vec3(0, 2, 0));
  // Changing to a kind without a pool still gives up the old body first, so the character ends
  // with none. `body` can be read afterwards because the pool deactivates it instead of destroying
  // it.
  character->SetAvataType(AvataType::AvataLast);
  EXPECT_EQ(character->CharacterAvata(), nullptr);
  EXPECT_FALSE(body->object()->activeSelf());  // back in the pool
  character->DestroyCharacter();
}

TEST_F(RunnerCharacterTest, ObstacleContactsWaitOutTheIgnoreWindowOthersDoNot) {
  auto* body = hub->ObjectPool()->PopupAvata(AvataType::Avata1, nullptr);
  ASSERT_NE(body, nullptr);
  std::vector<std::string> seen;
  body->OnCollidedWithObstacle = [&](QZPfAvataBase*, tb::Collider*) { seen.push_back("obstacle"); };
  body->OnCollidedWith = [&](QZPfAvataBase*, tb::Collider*) { seen.push_back("other"); };
  tb::Collider* obstacle = MakeCollider("TagObstacle");
  tb::Collider* plain = MakeCollider("Untagged");
  body->IgnoreCollisionObstacleFor(0.25f);
  // A contact inside the window is dropped, not kept for later: once the window ends, the list
  // grows only by the new contact made then.
  body->OnTriggerEnter(*obstacle);
  body->OnTriggerEnter(*plain);
  EXPECT_EQ(seen, (std::vector<std::string>{"other"}));
  // 16 frames are exactly 0.25 s, so the window is already over when its full length has passed.
  Step(16);  // 0.25 s
  body->OnTriggerEnter(*obstacle);
  EXPECT_EQ(seen, (std::vector<std::string>{"other", "obstacle"}));
  // A return clears the callbacks, so they never reach the next user.
  hub->ObjectPool()->ReturnAvata(body);
  body->OnTriggerEnter(*obstacle);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(RunnerCharacterTest, ABodyAppearsFreezesItsHeightAndIsPulledToItsParent) {
  QZPfRunnerBase* runner = MakeRunner();
  runner->transform()->set_position(tb::Vec3(2, 0, 0));
  auto* body = hub->ObjectPool()->PopupAvata(AvataType::Avata1, runner->transform());
  // The body is moved back to the world's origin after it got its parent, which leaves a gap of 2
  // along x for the pull to close.
  body->transform()->set_position(tb::Vec3(0, 0, 0));
  tb::Rigidbody* rigid = body->Rigid();
  ASSERT_NE(rigid, nullptr);
  // Starting from a known constraint shows that freezing the height adds one flag and that
  // unfreezing takes away only that flag.
  rigid->constraints = tb::RigidbodyConstraints::FreezeRotation;
  body->FreezeVertical(true);
  EXPECT_EQ(rigid->constraints, tb::RigidbodyConstraints::FreezeRotation | tb::RigidbodyConstraints::FreezePositionY);
  body->FreezeVertical(false);
  EXPECT_EQ(rigid->constraints, tb::RigidbodyConstraints::FreezeRotation);

  body->TriggerMoveToCenter(0.5f);
  // The frame method is called by hand with two quarters of the 0.5 s: the first drives the body
  // towards its parent, the second uses up the time and must leave the velocity at zero.
  body->_UpdateFrameForMovingAvata(0.25f);
  EXPECT_EQ(rigid->velocity, tb::Vec3(2, 0, 0));
  body->_UpdateFrameForMovingAvata(0.25f);
  EXPECT_EQ(rigid->velocity, tb::Vec3(0));

  body->ShowAppearEffect();
  EXPECT_EQ(body->transform()->localScale(), tb::Vec3(0));
  // 12 frames would be 0.1875 s, so the 13th is the first one past 0.2 s.
  Step(13);  // just over 0.2 s
  EXPECT_EQ(body->transform()->localScale(), tb::Vec3(1));
}

TEST_F(RunnerCharacterTest, TheHoldRunnerWalksOnlyWhileResumedAndCompletesItsTaskAfterADelay) {
  QZTaskBase* task = MakeTask();
  auto* runner = Spawn({{"name", "R"}, {"components", {{{"type", "QZPfRunnerByHoldBase"}}}}})
                     ->GetComponent<QZPfRunnerByHoldBase>();
  runner->ParentTask = task;
  Step(64);
  EXPECT_EQ(runner->Position(), tb::Vec3(0));  // starts paused
  runner->ResumeRunner();
  Step(64);
  // 64 frames are one second, so the walk is 1.5 units per second, and the paused second before it
  // added nothing.
  EXPECT_FLOAT_EQ(runner->Position().z, 1.5f);
  runner->Cleanup();  // no body: dying has nothing to play
  // The test starts the routine itself; 17 frames are one more than the 0.25 s delay takes.
  runner->StartRoutine(runner->_CoroutineDelayComplete(0.25f, true, true));
  Step(17);
  EXPECT_EQ(reports, std::vector<bool>{true});
}

}  // namespace
}  // namespace leveltest
