// The physics world, stepped by the engine once per fixed step, after
// FixedUpdate. Colliders and rigid bodies register while enabled on active
// objects. A step integrates the dynamic bodies (gravity, pending forces,
// drag, constraints; semi-implicit Euler), finds the touching collider pairs
// (sort and sweep on x, then exact shape tests), pushes solid contacts apart
// and raises enter/exit for the pairs that began or ended.
//
// Which pairs count: at least one collider must belong to an enabled rigid
// body, and not both to the same one. A pair with a trigger in it raises
// OnTriggerEnter/Exit. A solid pair with a dynamic side raises
// OnCollisionEnter/Exit and is resolved: pushed apart, the approaching normal
// velocity cancelled (no bounce, no friction); solid pairs of kinematic and
// static colliders pass through each other silently.
//
// Continuous detection: each collider is swept from where it stood at the end
// of the last step to where it stands now, so fast bodies and bodies moved by
// their transform frame after frame (bullets) touch thin targets on the way.
// The sweep samples the relative move at a spacing below the two shapes'
// combined inradius (at most 256 samples per pair, so only very small, very
// fast shapes can still skip something) and refines the first touch by
// bisection; a dynamic body is put back to its earliest impact before it is
// pushed out. Rotation is not swept. A collider's first step after it is
// enabled, and a move by Rigidbody::set_position, are not swept.
//
// Contacts reach every component of the collider's object and, when its body
// sits on another object, of that object too, disabled components included;
// inactive objects get nothing. Each pair raises one enter and then one exit;
// disabling or destroying a collider raises its exits at once.
//
// Work in proportion to what moved: sleeping bodies (see Rigidbody) are not
// integrated, and a pair of colliders that both stood unchanged through the
// last step and this one (same shape, body and kind; static, unmoved
// kinematic or asleep) keeps last step's result untested. Bodies sleep by
// islands: a group of dynamic bodies in solid contact sleeps only when all of
// them have been still long enough. EngineConfig::full_work tests every pair
// and puts nothing to sleep by itself.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace tb {

class PhysicsWorld : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Physics;
  static constexpr float kContactSlop = 0.001f;  // closer than this counts as touching
  static constexpr int kMaxSweepSamples = 256;
  static constexpr int kIterations = 4;

  Vec3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;

  void FixedStep() override;

  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, int layerMask) const;
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask) const;

  // The unit direction of a ray; false for a zero direction or a negative length.
  static bool UnitRay(const Vec3& direction, float maxDistance, Vec3& dir);
  static RaycastHit MakeHit(Collider* c, const Vec3& origin, const Vec3& dir, float distance, const Vec3& normal);

  // Pairs whose enter has been raised and whose exit has not.
  std::size_t contactCount() const { return active_.size(); }
  bool IsTouching(const Collider& a, const Collider& b) const { return active_.contains(KeyOf(&a, &b)); }
  // Pairs put through the exact shape tests in the last step.
  std::size_t testedPairs() const { return tested_; }

  // Called by the components as they are enabled and disabled.
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* r);
  void Remove(Rigidbody* r);

 private:
  struct Entry {
    Collider* collider;
    Rigidbody* body;
    bool dynamic;
    WorldShape shape;
    Vec3 motion;    // of the shape since the last step
    Vec3 velocity;  // of the body, a kinematic one from its move
    Vec3 lo, hi;    // swept bounds, with the slop
    bool rest;      // unchanged since the last step and not an awake dynamic body
    bool reuse;     // rest now and in the last step: its pairs keep their result
  };
  struct Touch {
    int i, j;
    bool trigger;
    float toi;        // fraction of the step at first touch
    Contact contact;  // normal from j toward i
  };
  // A touching pair; a is the collider with the lower handle index.
  struct Pair {
    Handle<Collider> a, b;
    bool trigger;
    Vec3 point, normal, relative;  // normal from b toward a; relative = velocity of a minus b's
  };
  enum class Event { Enter, Exit };

  static std::uint64_t KeyOf(const Collider* a, const Collider* b);
  bool Accepts(const Collider* c, int mask) const;
  void Integrate(float dt);
  void Gather(float dt);
  Rigidbody* BodyOf(const Collider* c) const;
  void Detect();
  void Narrow(int i, int j);
  void Keep(int i, int j);
  void WakeTouched();
  void Resolve();
  void Remember();
  void Settle(float dt);
  void Raise();
  void Dispatch(std::uint64_t key, const Pair& pair, Event event);
  void Send(SceneObject* target, Collider& self, Collider& other, const Collision& record, bool trigger, Event event,
            std::uint64_t key);

  std::vector<Handle<Collider>> colliders_;
  std::vector<Handle<Rigidbody>> bodies_;
  std::map<std::uint64_t, Pair> active_;
  std::vector<Entry> entries_;  // scratch of one step
  std::vector<int> order_;
  std::vector<std::pair<const SceneObject*, Rigidbody*>> body_of_;  // sorted by object
  std::vector<Touch> touches_;
  std::vector<int> island_;  // union-find over body slots
  std::vector<float> island_still_;
  Vec3 last_gravity_{0.0f, -9.81f, 0.0f};
  std::size_t tested_ = 0;
};

}  // namespace tb
