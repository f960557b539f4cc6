/*
 * Drives particle systems step by step and checks when they play, stop and run empty. Playing and
 * being alive are separate: a stopped system stays alive while its last particles do. The step
 * counts follow from the fixed step of 1/64 second, so 64 steps fill a duration of one second and
 * 32 steps the lifetime of half a second.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace tb::testing {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  // The object is switched on only at the end, so playOnAwake already has its final value when the
  // system first wakes.
  ParticleSystem* Make(float duration, bool loop, bool play_on_awake = true, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create("Burst", parent);
    o->SetActive(false);  // set the fields before the first activation, as a template would
    ParticleSystem* p = o->AddComponent<ParticleSystem>();
    p->duration = duration;
    p->loop = loop;
    p->playOnAwake = play_on_awake;
    p->startLifetime = 0.5f;
    o->SetActive(true);
    return p;
  }
};

TEST_F(ParticleSystemTest, StopsByItselfWhenItsDurationEnds) {
  ParticleSystem* burst = Make(1.0f, false);
  ParticleSystem* looped = Make(1.0f, true);
  EXPECT_TRUE(burst->isPlaying());  // played on creation
  // 63 steps are one short of the full second; the next one ends the single run and brings the
  // looped system back to exactly 0.
  Step(63);
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_GT(burst->particleCount(), 0);
  Step();
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(burst->IsAlive());  // its particles live out their lifetime
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->time(), 0.0f);
  // The youngest particles may have been born at the very end, so a full lifetime has to pass
  // before none is left.
  Step(32);
  EXPECT_FALSE(burst->IsAlive());
  EXPECT_TRUE(burst->isStopped());
  EXPECT_TRUE(looped->isPlaying());
}

TEST_F(ParticleSystemTest, StopWithOrWithoutClear) {
  ParticleSystem* p = Make(5.0f, true);
  // A quarter of a second is shorter than the lifetime, so the particles born in it are still
  // there to be counted.
  Step(16);
  ASSERT_GT(p->particleCount(), 0);
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  EXPECT_GT(p->particleCount(), 0);
  p->Play();
  Step(16);
  // This is the form that empties the system as well; the plain Stop above only ended the
  // emission.
  p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(p->particleCount(), 0);
  p->Play();
  Step(16);
  p->Clear();
  // Clear is the opposite case: the particles go, but the system plays on.
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->isPlaying());
}

// Neither system starts by itself, so any playing child was reached through its parent.
TEST_F(ParticleSystemTest, ReachesChildrenAndWaitsForPlay) {
  ParticleSystem* root = Make(1.0f, false, false);
  ParticleSystem* child = Make(1.0f, false, false, root->object());
  EXPECT_FALSE(root->isPlaying());
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  // The root has already stopped here, but the call must still pass down to the child that is
  // playing.
  root->Stop();
  EXPECT_FALSE(child->isPlaying());
}

// While time is paused, the scaled system stays at 0 and the other one runs through its second and
// ends.
TEST_F(ParticleSystemTest, RunsOnScaledTimeUnlessAsked) {
  ParticleSystem* scaled = Make(1.0f, false);
  ParticleSystem* real = Make(1.0f, false);
  real->useUnscaledTime = true;
  Time::Pause("test");
  Step(64);
  EXPECT_TRUE(scaled->isPlaying());
  EXPECT_FLOAT_EQ(scaled->time(), 0.0f);
  EXPECT_FALSE(real->isPlaying());
  // The checks above don't end the test when they fail, so the pause is lifted in any case.
  Time::Resume("test");
}

// Deactivating drops the particles at once, unlike Stop. With playOnAwake off, activating the
// object again must not start it.
TEST_F(ParticleSystemTest, DeactivationStopsAndClears) {
  ParticleSystem* p = Make(5.0f, true, false);
  p->Play();
  Step(8);
  p->object()->SetActive(false);
  EXPECT_FALSE(p->IsAlive());
  p->object()->SetActive(true);
  EXPECT_FALSE(p->isPlaying());  // not played on creation
}

}  // namespace
}  // namespace tb::testing
