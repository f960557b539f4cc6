/*
 * Exercises the small scene components: the collision and particle forwarders, scaling, turning,
 * the event system singleton, the sprite button and the FPS display. Contact tests call the
 * forwarders' handlers directly, without physics, and probe components write what reaches them
 * into the shared contacts list. The other tests step the fixture's engine where a component does
 * its work in a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/QZEventSystemSingleton.h"
#include "foundation/QZFPSDisplay.h"
#include "foundation/UtilCollisionDelegator.h"
#include "foundation/UtilCollisionDetector.h"
#include "foundation/UtilParticleCollisionDetector.h"
#include "foundation/UtilScaleToMeter.h"
#include "foundation/UtilSpriteButton.h"
#include "foundation/UtilTransformSourceCode.h"
#include "tests/support/CheckedEngine.h"

namespace {

// Filled by the probes in call order, so comparing the whole list checks both what arrived and
// when. It outlives each test, so the fixture's constructor empties it.
std::vector<std::string> contacts;

class Target : public tb::Component {};

// Records each contact under the name of the object it sits on, so a line tells which side
// received it. Exit lines leave out the other object.
class ContactProbe : public tb::Component {
 public:
  void OnTriggerEnter(tb::Collider& other) override {
    contacts.push_back(object()->name() + " enter " + other.object()->name());
  }
  void OnTriggerExit(tb::Collider&) override { contacts.push_back(object()->name() + " exit"); }
  void OnCollisionEnter(const tb::Collision& c) override {
    contacts.push_back(object()->name() + " hit " + c.object->name());
  }
  void OnCollisionExit(const tb::Collision&) override { contacts.push_back(object()->name() + " unhit"); }
};

// Takes hits through IParticleCollisionHandler, the interface the particle detector forwards to,
// and records the object that was hit.
class ParticleProbe : public tb::Component, public IParticleCollisionHandler {
 public:
  void OnParticleCollision(tb::SceneObject& other) override { contacts.push_back("particle " + other.name()); }
};

class SceneComponentsTest : public ::testing::Test {
 protected:
  SceneComponentsTest() { contacts.clear(); }
  static constexpr double kDt = 1.0 / 64;
  tb::testing::CheckedEngine engine;
};

TEST_F(SceneComponentsTest, DelegatorLeadsLookUpsToTheObjectItStandsFor) {
  tb::SceneObject* parent = tb::SceneObject::Create("Parent");
  Target* parentTarget = parent->AddComponent<Target>();
  tb::SceneObject* child = tb::SceneObject::Create("Child", parent);
  child->AddComponent<Target>();
  auto* mark = child->AddComponent<UtilCollisionDelegator>();
  mark->_delegator = parent;

  // The child has a Target of its own, yet the parent's is returned: the delegator replaces the
  // object that is searched. The next call shows that an object without a delegator is searched
  // itself.
  EXPECT_EQ(UtilCollisionDelegator::FindComponent<Target>(child), parentTarget);
  EXPECT_EQ(UtilCollisionDelegator::FindComponent<Target>(parent), parentTarget);
  EXPECT_EQ(UtilCollisionDelegator::FindComponent<ContactProbe>(child), nullptr);
  EXPECT_EQ(UtilCollisionDelegator::FindComponent<Target>(nullptr), nullptr);

  // With no object named, the look-up gives null and does not fall back to the child's own Target.
  // Two look-ups log a single error, so a look-up repeated often does not flood the log.
  mark->_delegator = nullptr;
  tb::LogCapture log;
  EXPECT_EQ(UtilCollisionDelegator::FindComponent<Target>(child), nullptr);
  EXPECT_EQ(UtilCollisionDelegator::FindComponent<Target>(child), nullptr);
  EXPECT_EQ(log.Count(tb::LogLevel::Error, "names no object"), 1);
}

TEST_F(SceneComponentsTest, DetectorForwardsEveryContactToItsReceiver) {
  tb::SceneObject* self = tb::SceneObject::Create("Self");
  auto* detector = self->AddComponent<UtilCollisionDetector>();
  tb::SceneObject* receiver = tb::SceneObject::Create("Receiver");
  receiver->AddComponent<ContactProbe>();
  // With two probes on the receiver, each forwarded contact appears twice in the list.
  receiver->AddComponent<ContactProbe>()->set_enabled(false);  // contacts reach disabled components too
  tb::SceneObject* other = tb::SceneObject::Create("Other");
  auto* collider = other->AddComponent<tb::BoxCollider>();
  tb::Collision collision;
  collision.collider = collider;
  collision.object = other;
  auto all = [&] {
    detector->OnTriggerEnter(*collider);
    detector->OnTriggerExit(*collider);
    detector->OnCollisionEnter(collision);
    detector->OnCollisionExit(collision);
  };

  all();  // no receiver
  // Forwarding to its own object would hand the contact straight back to this detector, so nothing
  // is sent.
  detector->_receiver = self;
  all();  // its own object
  EXPECT_TRUE(contacts.empty());

  detector->_receiver = receiver;
  all();
  EXPECT_EQ(contacts,
            (std::vector<std::string>{"Receiver enter Other", "Receiver enter Other", "Receiver exit", "Receiver exit",
                                      "Receiver hit Other", "Receiver hit Other", "Receiver unhit", "Receiver unhit"}));
  contacts.clear();
  // An inactive object gets nothing, in contrast to the disabled component above, which still gets
  // its contacts.
  receiver->SetActive(false);
  all();
  EXPECT_TRUE(contacts.empty());
}

// A names B and B names A. The contact on A reaches B's probe, then B's detector tries to send it
// on to A, where the chain is cut and an error logged. A's own probe therefore stays silent.
TEST_F(SceneComponentsTest, DetectorsNamingEachOtherDoNotBounceForEver) {
  tb::SceneObject* a = tb::SceneObject::Create("A");
  tb::SceneObject* b = tb::SceneObject::Create("B");
  a->AddComponent<ContactProbe>();
  b->AddComponent<ContactProbe>();
  auto* fromA = a->AddComponent<UtilCollisionDetector>();
  fromA->_receiver = b;
  b->AddComponent<UtilCollisionDetector>()->_receiver = a;
  tb::Collider* collider = tb::SceneObject::Create("Other")->AddComponent<tb::BoxCollider>();
  tb::LogCapture log;
  fromA->OnTriggerEnter(*collider);
  EXPECT_EQ(contacts, (std::vector<std::string>{"B enter Other"}));
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "loop"));
}

TEST_F(SceneComponentsTest, ScaleToMeterScalesTheCreationScale) {
  tb::SceneObject* o = tb::SceneObject::Create("O");
  o->transform()->set_localScale({2, 2, 2});
  auto* scale = o->AddComponent<UtilScaleToMeter>();
  // Each size component multiplies the scale the object had at creation: 2 times (0.5, 1, 3) gives
  // (1, 2, 6).
  scale->_size = {0.5f, 1, 3};
  EXPECT_EQ(o->transform()->localScale(), tb::Vec3(2));  // applied in the first frame
  engine.Step(kDt);
  EXPECT_EQ(o->transform()->localScale(), tb::Vec3(1, 2, 6));
  // Takes effect without a step, and starts from the creation scale again: size 1 gives back 2,
  // not the current (1, 2, 6).
  scale->SetSize({1, 1, 1});
  EXPECT_EQ(o->transform()->localScale(), tb::Vec3(2));
}

TEST_F(SceneComponentsTest, TurnEndsFacingTheTarget) {
  tb::SceneObject* o = tb::SceneObject::Create("Turner");
  auto* turner = o->AddComponent<UtilTransformSourceCode>();
  tb::Transform* target = tb::SceneObject::Create("Target")->transform();

  // The target is about 0.06 degrees off the forward axis, so no routine is left running and the
  // rotation is exactly what it was.
  target->set_position({0.01f, 0, 10});  // within a degree: done at once
  EXPECT_FALSE(turner->TurnToLookAtTarget(target).Running());
  EXPECT_EQ(o->transform()->rotation(), tb::QuatIdentity());

  target->set_position({10, 0, 0});  // 90 degrees at 2 rad/s: about 0.77 s
  tb::RoutineHandle turn = turner->TurnToLookAtTarget(target);
  EXPECT_TRUE(turn.Running());
  // 40 frames are 0.625 s, short of the time needed; the 20 that follow bring it to about 0.94 s,
  // past it.
  engine.StepFrames(40, kDt);
  EXPECT_TRUE(turn.Running());
  engine.StepFrames(20, kDt);
  EXPECT_FALSE(turn.Running());
  EXPECT_LT(tb::Angle(o->transform()->forward(), tb::Vec3(1, 0, 0)), 1.0f);

  // The target is now behind the object, about 180 degrees or 1.57 s of turning away. One step
  // cannot finish that, so the routine ending after it is due to the lost target.
  target->set_position({-10, 0, 0});
  turn = turner->TurnToLookAtTarget(target);
  tb::DestroyImmediate(target->object());  // a target that goes away ends the turn
  engine.Step(kDt);
  EXPECT_FALSE(turn.Running());
}

TEST_F(SceneComponentsTest, OnlyTheFirstEventSystemSingletonLives) {
  auto* first = tb::SceneObject::Create("First")->AddComponent<QZEventSystemSingleton>();
  // A handle, because the step destroys this object and the test still has to ask about it
  // afterwards.
  tb::Handle<tb::SceneObject> second = tb::SceneObject::Create("Second");
  second->AddComponent<QZEventSystemSingleton>();
  engine.Step(kDt);
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_EQ(QZEventSystemSingleton::Instance(), first);

  tb::DestroyImmediate(first->object());  // gone with its scene: the next one takes over
  auto* third = tb::SceneObject::Create("Third")->AddComponent<QZEventSystemSingleton>();
  engine.Step(kDt);
  EXPECT_EQ(QZEventSystemSingleton::Instance(), third);
}

TEST_F(SceneComponentsTest, ParticleDetectorForwardsHitsOnOthersThanTheReceiver) {
  auto* detector = tb::SceneObject::Create("Sprinkler")->AddComponent<UtilParticleCollisionDetector>();
  tb::SceneObject* receiver = tb::SceneObject::Create("Receiver");
  receiver->AddComponent<ParticleProbe>();
  // The two detectors name each other, so passing hits on between detectors would never end.
  receiver->AddComponent<UtilParticleCollisionDetector>()->_receiver = detector->object();  // not passed back
  tb::SceneObject* wall = tb::SceneObject::Create("Wall");

  detector->OnParticleCollision(*wall);  // no receiver yet
  detector->_receiver = receiver;
  // A hit on the receiver itself is dropped. Of the three calls, only the last one, with a
  // receiver set and another object hit, leaves a line.
  detector->OnParticleCollision(*receiver);
  detector->OnParticleCollision(*wall);
  EXPECT_EQ(contacts, (std::vector<std::string>{"particle Wall"}));
}

TEST_F(SceneComponentsTest, SpriteButtonShowsTheImageOfItsState) {
  tb::SceneObject* o = tb::SceneObject::Create("Button");
  o->SetActive(false);  // set up like a template: fields first, creation on activation
  o->AddComponent<tb::Button>();
  auto* sprite = o->AddComponent<UtilSpriteButton>();
  auto* on = tb::SceneObject::Create("On", o)->AddComponent<tb::Image>();
  auto* off = tb::SceneObject::Create("Off", o)->AddComponent<tb::Image>();
  sprite->_imgEnabled = on;
  sprite->_imgDisabled = off;
  // Activation starts the set-up that reads the image fields, so both must be assigned before
  // this.
  o->SetActive(true);
  engine.Step(kDt);
  EXPECT_TRUE(on->object()->activeSelf());
  EXPECT_FALSE(off->object()->activeSelf());

  // One call changes both sides: the Button stops being interactable and the two images trade
  // places.
  sprite->SetEnable(false);
  EXPECT_FALSE(o->GetComponent<tb::Button>()->interactable());
  EXPECT_FALSE(on->object()->activeSelf());
  EXPECT_TRUE(off->object()->activeSelf());

  // Set-up stopped at a missing image: later calls are ignored.
  tb::SceneObject* broken = tb::SceneObject::Create("Broken");
  broken->SetActive(false);
  broken->AddComponent<tb::Button>();
  auto* half = broken->AddComponent<UtilSpriteButton>();
  // The disabled image is left unset, which stops the set-up. The enabled one is borrowed from the
  // first button, where it is hidden by now.
  half->_imgEnabled = on;
  broken->SetActive(true);
  engine.Step(kDt);
  half->SetEnable(false);
  // The Button keeps its default and the borrowed image stays hidden, so neither the halted set-up
  // nor SetEnable changed anything.
  EXPECT_TRUE(broken->GetComponent<tb::Button>()->interactable());
  EXPECT_FALSE(on->object()->activeSelf());
}

TEST_F(SceneComponentsTest, FPSDisplayConvergesOnTheFrameRate) {
  auto* display = tb::SceneObject::Create("FPS")->AddComponent<QZFPSDisplay>();
  display->OnGUI();
  EXPECT_EQ(display->drawnText, "   0 FPS");
  // Five seconds of frames give the displayed value time to climb from 0 to 60.
  engine.StepFrames(300, 1.0 / 60);
  display->OnGUI();
  EXPECT_EQ(display->drawnText, "   60 FPS");
  tb::Time::Pause("test");  // frames go on while the game is paused
  // Another 60 frames run under the pause, and the reading must still be 60 afterwards.
  engine.StepFrames(60, 1.0 / 60);
  tb::Time::Resume("test");
  display->OnGUI();
  EXPECT_EQ(display->drawnText, "   60 FPS");
  EXPECT_EQ(display->drawnRect.x, 4);
  EXPECT_EQ(display->drawnRect.y, 16);
  EXPECT_EQ(display->drawnRect.width, 1080);
  EXPECT_EQ(display->drawnRect.height, 38);  // 2 x 1920 / 100 in whole numbers
  EXPECT_EQ(display->mStyle->fontSize, 30);
  EXPECT_EQ(display->mStyle->textColor, tb::Color(0, 1, 0, 1));
}

}  // namespace
