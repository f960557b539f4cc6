/*
 * Steps the rigid bodies, finds and resolves contacts, raises enter and exit events, and answers
 * ray casts. A fixed step moves the bodies, snapshots each collider into entries_, and collects
 * touching pairs in touches_, which the later stages share. The pairs that persist between steps
 * live in active_; comparing it with the new touches yields the events. Colliders that stood still
 * reuse last step's result, and bodies that stay still fall asleep. Colliders and bodies are held
 * by handle, so one that is gone reads as null and is skipped.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/core/Callback.h"
#include "engine/physics/Layers.h"

namespace tb {
namespace {

using C = RigidbodyConstraints;

Vec3 FreezePosition(Vec3 v, int constraints) {
  if (constraints & C::FreezePositionX) v.x = 0;
  if (constraints & C::FreezePositionY) v.y = 0;
  if (constraints & C::FreezePositionZ) v.z = 0;
  return v;
}

Vec3 FreezeRotation(Vec3 w, int constraints) {
  if (constraints & C::FreezeRotationX) w.x = 0;
  if (constraints & C::FreezeRotationY) w.y = 0;
  if (constraints & C::FreezeRotationZ) w.z = 0;
  return w;
}

// Frozen axes are removed first, so a contact cannot push a body along them. A move that freezes
// to nothing leaves the transform unwritten.
void MoveBody(Rigidbody* r, const Vec3& delta) {
  const Vec3 d = FreezePosition(delta, r->constraints);
  if (d != Vec3(0.0f)) r->transform()->set_position(r->transform()->position() + d);
}

void Report(const Component* c, const char* hook) { LogCurrentException(c->DebugName() + "." + hook); }

// Bit for bit: a shape equal to last step's gives the same tests.
static_assert(sizeof(WorldShape) == sizeof(WorldShape::Kind) + 22 * sizeof(float), "no padding to compare");
// Comparing bytes makes 0 and -0 differ, which at worst costs an extra test.
bool SameShape(const WorldShape& x, const WorldShape& y) { return std::memcmp(&x, &y, sizeof(WorldShape)) == 0; }

void WakeBodyOf(const Collider* c) {
  if (Rigidbody* r = c ? c->attachedRigidbody() : nullptr; r && r->IsSleeping()) r->WakeUp();
}

// With this setting on, Gather reuses no contacts and Settle puts no body to sleep.
bool FullWork() { return Engine::Current().config().full_work; }

}  // namespace

std::uint64_t PhysicsWorld::KeyOf(const Collider* a, const Collider* b) {
  // The smaller index goes in the high half, so the order of the arguments does not matter:
  // indices 7 and 3 give (3 << 32) | 7 either way. Indices have to fit in 32 bits for keys to stay
  // distinct.
  std::uint64_t x = a->handle_index(), y = b->handle_index();
  if (x > y) std::swap(x, y);
  return (x << 32) | y;
}

bool PhysicsWorld::Accepts(const Collider* c, int mask) const {
  return (Layers::MaskOf(c->layer()) & mask) != 0 && (queriesHitTriggers || !c->isTrigger);
}

// ---- Registry ----

void PhysicsWorld::Add(Collider* c) { colliders_.emplace_back(c); }

// Also sheds handles that no longer resolve. The pairs of this collider leave active_ before any
// exit is raised, because a handler may itself change active_ while it would still be iterated.
void PhysicsWorld::Remove(Collider* c) {
  std::erase_if(colliders_, [c](const Handle<Collider>& h) {
    Collider* x = h.Get();
    return !x || x == c;
  });
  std::vector<std::pair<std::uint64_t, Pair>> ended;
  for (auto it = active_.begin(); it != active_.end();) {
    if (it->second.a.Get() == c || it->second.b.Get() == c) {
      ended.emplace_back(*it);
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [key, pair] : ended) {
    // The other body may have been resting on this collider, so it has to wake and find out that
    // the support is gone.
    WakeBodyOf(pair.a.Get());
    WakeBodyOf(pair.b.Get());
    Dispatch(key, pair, Event::Exit);
  }
}

void PhysicsWorld::Add(Rigidbody* r) { bodies_.emplace_back(r); }

void PhysicsWorld::Remove(Rigidbody* r) {
  std::erase_if(bodies_, [r](const Handle<Rigidbody>& h) {
    Rigidbody* x = h.Get();
    return !x || x == r;
  });
}

// ---- Step ----

void PhysicsWorld::FixedStep() {
  // The order matters. Gather must see the poses Integrate produced, WakeTouched must run before
  // Resolve skips sleeping bodies, and Remember must store the poses Resolve corrected. Raise
  // comes last because its handlers may destroy colliders and bodies.
  const float dt = Engine::Current().time().fixed_delta;
  Integrate(dt);
  Gather(dt);
  Detect();
  WakeTouched();
  Resolve();
  Remember();
  Settle(dt);
  Raise();
}

void PhysicsWorld::Integrate(float dt) {
  const bool gravity_changed = gravity != last_gravity_;
  last_gravity_ = gravity;
  int slot = 0;
  for (const Handle<Rigidbody>& h : bodies_) {
    Rigidbody* r = h.Get();
    if (!r) continue;
    // Numbers the live bodies densely from 0. Settle uses the number as an index into its island
    // arrays, which it sizes by counting the same live handles; no event handler runs in between.
    r->slot_ = slot++;
    r->toi_ = 1;
    // A kinematic body is moved by others: forces queued on it are dropped and it is kept awake.
    if (r->isKinematic) {
      r->ClearPending();
      r->WakeUp();
      continue;
    }
    if (r->sleeping_) {
      // Forces and pose calls wake a body themselves; fields written
      // directly are caught here. Velocities were zeroed when it fell asleep.
      if (gravity_changed || r->velocity != Vec3(0.0f) || r->angularVelocity != Vec3(0.0f) ||
          r->useGravity != r->rest_gravity_ || r->constraints != r->rest_constraints_ ||
          r->transform()->localToWorldMatrix() != r->rest_pose_)
        r->WakeUp();
      else
        continue;
    }
    // Accelerations are scaled by the step, while dv_ is an immediate change and is added whole.
    // The position below uses the new velocity: from rest, with gravity -10 and dt 0.02, v becomes
    // -0.2 and the body moves -0.004.
    Vec3 v = r->velocity + r->accel_ * dt + r->dv_;
    if (r->useGravity) v += gravity * dt;
    // The floor at zero lets strong drag stop a body but never reverse it: drag 60 at dt 0.02
    // would otherwise give a factor of -0.2.
    v = FreezePosition(v, r->constraints) * std::max(0.0f, 1.0f - r->drag * dt);
    Vec3 w = r->angularVelocity + r->alpha_ * dt + r->dw_;
    w = FreezeRotation(w, r->constraints) * std::max(0.0f, 1.0f - r->angularDrag * dt);
    float spin = glm::length(w);
    // Scaling the whole vector keeps the axis of rotation. A negative maximum means no limit.
    if (spin > r->maxAngularVelocity && r->maxAngularVelocity >= 0) {
      w *= r->maxAngularVelocity / spin;
      spin = r->maxAngularVelocity;
    }
    r->velocity = v;
    r->angularVelocity = w;
    r->ClearPending();
    Transform* t = r->transform();
    // The turn is multiplied on the left, so the angular velocity is in world axes. Testing spin
    // first keeps w / spin from dividing by zero, and normalizing stops rounding errors from
    // building up in the rotation.
    if (spin > 0)
      t->SetPositionAndRotation(t->position() + v * dt,
                                glm::normalize(glm::angleAxis(spin * dt, w / spin) * t->rotation()));
    else if (v != Vec3(0.0f))
      t->set_position(t->position() + v * dt);
  }
}

// Collider::attachedRigidbody through the registered bodies, without a
// dynamic_cast per component.
Rigidbody* PhysicsWorld::BodyOf(const Collider* c) const {
  // Relies on the table Gather builds, sorted by object, for the binary search. Walking up from
  // the collider's object makes the nearest body win.
  if (body_of_.empty()) return nullptr;
  for (const SceneObject* o = c->object(); o; o = o->parent()) {
    auto it = std::lower_bound(body_of_.begin(), body_of_.end(), o,
                               [](const auto& x, const SceneObject* k) { return x.first < k; });
    if (it != body_of_.end() && it->first == o) return it->second;
  }
  return nullptr;
}

void PhysicsWorld::Gather(float dt) {
  body_of_.clear();
  for (const Handle<Rigidbody>& h : bodies_)
    if (Rigidbody* r = h.Get()) body_of_.emplace_back(r->object(), r);
  // The first registered body of an object wins, as in a component search.
  std::stable_sort(body_of_.begin(), body_of_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  body_of_.erase(
      std::unique(body_of_.begin(), body_of_.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
      body_of_.end());

  entries_.clear();
  for (const Handle<Collider>& h : colliders_) {
    Collider* c = h.Get();
    if (!c) continue;
    Entry e{};
    e.collider = c;
    e.body = BodyOf(c);
    e.dynamic = e.body && !e.body->isKinematic;
    e.shape = c->worldShape();
    // Displacement since the end of the last fixed step, teleports and fresh colliders excepted.
    // Narrow sweeps along it.
    e.motion = c->has_last_ ? e.shape.center - c->last_center_ : Vec3(0.0f);
    // A kinematic body's velocity is worked out from how far it moved: 0.1 units in a step of 0.02
    // is 5 units per second. Contacts can then push other bodies along with it.
    if (e.dynamic)
      e.velocity = e.body->velocity;
    else if (e.body && e.body->has_last_)
      e.velocity = (e.body->position() - e.body->last_position_) / dt;
    else
      e.velocity = Vec3(0.0f);
    e.shape.Extent(e.lo, e.hi);
    // Stretches the box back over the path travelled, so Detect also finds pairs that passed each
    // other within the step. With lo.x = 5 and motion 3, lo.x becomes 2 less the slop, and hi.x
    // gains only the slop.
    e.lo = glm::min(e.lo, e.lo - e.motion) - Vec3(kContactSlop);
    e.hi = glm::max(e.hi, e.hi - e.motion) + Vec3(kContactSlop);
    // So far this says only that the collider itself is unchanged since the last step.
    e.rest = c->has_last_ && c->last_body_.Get() == e.body && c->last_dynamic_ == e.dynamic &&
             c->last_trigger_ == c->isTrigger && SameShape(e.shape, c->last_shape_);
    // A collider of a sleeping body moved, resized or changed hands.
    if (e.dynamic && e.body->sleeping_ && !e.rest) e.body->WakeUp();
    entries_.push_back(e);
  }
  const bool full = FullWork();
  // Needs a second pass: a later collider of the same body may have woken it during the first. A
  // dynamic collider rests only while its body sleeps, and reuse also asks that it rested in the
  // step before.
  for (Entry& e : entries_) {
    e.rest = e.rest && (!e.dynamic || e.body->sleeping_);
    e.reuse = e.rest && e.collider->rested_ && !full;
  }
}

void PhysicsWorld::Detect() {
  touches_.clear();
  tested_ = 0;
  const int n = static_cast<int>(entries_.size());
  order_.resize(n);
  // Indices are sorted rather than the entries, so the indices stored in touches_ address entries_
  // directly.
  for (int i = 0; i < n; ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [this](int a, int b) { return entries_[a].lo.x < entries_[b].lo.x; });
  for (int a = 0; a < n; ++a) {
    const Entry& ei = entries_[order_[a]];
    for (int b = a + 1; b < n; ++b) {
      const Entry& ej = entries_[order_[b]];
      // Entries are in order of lo.x, so each later one starts beyond ei as well.
      if (ej.lo.x > ei.hi.x) break;
      if (ei.body == ej.body) continue;  // one body, or both static
      if (ej.lo.y > ei.hi.y || ei.lo.y > ej.hi.y || ej.lo.z > ei.hi.z || ei.lo.z > ej.hi.z) continue;
      if (ei.reuse && ej.reuse)
        Keep(order_[a], order_[b]);
      else
        Narrow(order_[a], order_[b]);
    }
  }
}

void PhysicsWorld::Narrow(int i, int j) {
  const Entry& ei = entries_[i];
  const Entry& ej = entries_[j];
  const bool trigger = ei.collider->isTrigger || ej.collider->isTrigger;
  // Two solid shapes that cannot be pushed have nothing to resolve and raise no contact. Triggers
  // are reported even then.
  if (!trigger && !ei.dynamic && !ej.dynamic) return;
  ++tested_;

  // Tests the pair at fraction t of the step, where 1 is the pose now and 0 last step's. Shapes
  // are only slid back, not turned: at t = 0.25 each is shifted by -0.75 of its motion.
  auto touching = [&](float t, Contact& c) {
    if (t == 1) return Overlap(ei.shape, ej.shape, kContactSlop, c);
    WorldShape si = ei.shape, sj = ej.shape;
    si.Translate(ei.motion * (t - 1));
    sj.Translate(ej.motion * (t - 1));
    return Overlap(si, sj, kContactSlop, c);
  };
  // Only the relative motion counts, so two bodies travelling together need no sweep. Otherwise
  // samples lie at most the sum of the inner radii apart, up to the cap: travel 1 with spacing 0.3
  // gives 4. The lower bound on spacing keeps the division finite.
  const float travel = glm::length(ei.motion - ej.motion);
  const float spacing = std::max(ei.shape.inradius() + ej.shape.inradius(), 1e-4f);
  const int samples = travel > spacing ? std::min(kMaxSweepSamples, static_cast<int>(std::ceil(travel / spacing))) : 1;

  Contact c;
  float toi = 1;
  if (samples == 1) {
    if (!touching(1, c)) return;
  } else {
    // The pose at the start of the step was last step's: a pair that was
    // touching then and has moved apart since ends now.
    int k = 1;
    while (k <= samples && !touching(static_cast<float>(k) / samples, c)) ++k;
    if (k > samples) return;
    toi = static_cast<float>(k) / samples;
    float lo = static_cast<float>(k - 1) / samples;
    // Halves the gap between the last free sample and the first touching one eight times, down to
    // 1/256 of it. The value in toi is a pose that tested as touching, and c is the contact found
    // there.
    for (int it = 0; it < 8; ++it) {
      const float mid = (lo + toi) * 0.5f;
      Contact m;
      if (touching(mid, m)) {
        toi = mid;
        c = m;
      } else {
        lo = mid;
      }
    }
  }
  touches_.push_back({i, j, trigger, toi, c});
}

// Both stood unchanged through the last step and this one: last step's test
// of the same shapes still holds.
void PhysicsWorld::Keep(int i, int j) {
  Collider* ci = entries_[i].collider;
  Collider* cj = entries_[j].collider;
  auto it = active_.find(KeyOf(ci, cj));
  // The pair was not in contact after the last step, and neither side has changed, so there is
  // still nothing to record.
  if (it == active_.end()) return;
  const Pair& p = it->second;
  if (p.trigger != (ci->isTrigger || cj->isTrigger)) return;
  Contact c;
  c.point = p.point;
  // The stored normal belongs to the pair's own order, lower handle index first, while i and j
  // follow this step's sort order; it is flipped when the two disagree.
  c.normal = p.a.Get() == ci ? p.normal : -p.normal;
  touches_.push_back({i, j, p.trigger, 1, c});
}

// A solid touch with anything that moved or changed wakes a sleeping body,
// and through it the sleeping bodies it touches.
void PhysicsWorld::WakeTouched() {
  auto asleep = [](const Entry& e) { return e.dynamic && e.body->sleeping_; };
  auto moving = [](const Entry& e) { return !e.rest || (e.dynamic && !e.body->sleeping_); };
  // Repeats until a pass wakes nobody. If a moving A touches a sleeping B and B touches a sleeping
  // C, waking B makes it count as moving, which then wakes C. A pile at rest on unmoved ground has
  // nothing moving in it and sleeps on.
  for (bool changed = true; changed;) {
    changed = false;
    for (const Touch& t : touches_) {
      if (t.trigger) continue;
      const Entry& ei = entries_[t.i];
      const Entry& ej = entries_[t.j];
      if (asleep(ei) && moving(ej)) {
        ei.body->WakeUp();
        changed = true;
      } else if (asleep(ej) && moving(ei)) {
        ej.body->WakeUp();
        changed = true;
      }
    }
  }
}

void PhysicsWorld::Resolve() {
  bool any = false;
  for (const Touch& t : touches_) {
    if (t.trigger) continue;
    any = true;
    // A touch at the end pose needs no stepping back; the others lower the impact time of each
    // dynamic body to its earliest one.
    if (t.toi >= 1) continue;
    for (const Entry* e : {&entries_[t.i], &entries_[t.j]})
      if (e->dynamic) e->body->toi_ = std::min(e->body->toi_, t.toi);
  }
  if (!any) return;
  // Back to the earliest impact first, so a fast body stops at the near face.
  for (const Handle<Rigidbody>& h : bodies_) {
    Rigidbody* r = h.Get();
    if (!r || r->isKinematic || r->sleeping_ || r->toi_ >= 1 || !r->has_last_) continue;
    const Vec3 p = r->position();
    // A body that went from 0 to 10 with an impact at 0.25 is put back to 2.5. Its velocity is
    // left alone, as the impulse below needs it.
    r->transform()->set_position(r->last_position_ + (p - r->last_position_) * r->toi_);
  }
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    bool moved = false;
    for (const Touch& t : touches_) {
      if (t.trigger) continue;
      const Entry& ei = entries_[t.i];
      const Entry& ej = entries_[t.j];
      // Only untested pairs reach here with a sleeping side: nothing to push.
      if ((ei.dynamic && ei.body->sleeping_) || (ej.dynamic && ej.body->sleeping_)) continue;
      const float wi = ei.dynamic ? ei.body->InverseMass() : 0.0f;
      const float wj = ej.dynamic ? ej.body->InverseMass() : 0.0f;
      // Neither side can be moved, and the divisions by wi + wj below need a positive sum.
      if (wi + wj <= 0) continue;
      Contact c;
      // Shapes are read again from the transforms, since stepping back and earlier touches in this
      // loop may have moved them. If the pair no longer overlaps, the normal found in detection
      // still serves for the velocities.
      const bool overlapping = Overlap(ei.collider->worldShape(), ej.collider->worldShape(), 0.0f, c);
      const Vec3 n = overlapping ? c.normal : t.contact.normal;
      // Velocities are corrected in the first pass only; later passes just separate shapes.
      if (iteration == 0) {
        const Vec3 vi = ei.dynamic ? ei.body->velocity : ei.velocity;
        const Vec3 vj = ej.dynamic ? ej.body->velocity : ej.velocity;
        const float approach = glm::dot(vi - vj, n);
        if (approach < 0) {
          // The normal points toward i, so a negative approach means closing in. The impulse
          // removes exactly that speed, without bounce: with inverse masses of 1, i moving at -4
          // into a resting j along n = +1 gives impulse 2 and leaves both at -2.
          const float impulse = -approach / (wi + wj);
          if (ei.dynamic) ei.body->velocity = FreezePosition(vi + n * (impulse * wi), ei.body->constraints);
          if (ej.dynamic) ej.body->velocity = FreezePosition(vj - n * (impulse * wj), ej.body->constraints);
        }
      }
      if (overlapping && c.depth > 1e-5f) {
        // The lighter body gives way more: depth 0.3 with inverse masses 2 and 1 moves i by 0.2
        // and j by 0.1.
        const float share = c.depth / (wi + wj);
        if (ei.dynamic) MoveBody(ei.body, n * (share * wi));
        if (ej.dynamic) MoveBody(ej.body, -n * (share * wj));
        moved = true;
      }
    }
    if (!moved) break;  // every contact is out; more passes would change nothing
  }
}

void PhysicsWorld::Remember() {
  for (Entry& e : entries_) {
    const bool still = !e.dynamic || e.body->sleeping_;
    // Other colliders were not moved by Resolve, so the shape taken in Gather still holds for
    // them.
    if (!still) e.shape = e.collider->worldShape();  // resolution may have moved it
    Collider* c = e.collider;
    c->last_center_ = e.shape.center;
    c->has_last_ = true;
    c->last_shape_ = e.shape;
    c->last_body_ = e.body;
    c->last_dynamic_ = e.dynamic;
    c->last_trigger_ = c->isTrigger;
    c->rested_ = e.rest && still;
  }
  for (const Handle<Rigidbody>& h : bodies_)
    if (Rigidbody* r = h.Get()) {
      // Taken after resolution: the next step measures impact positions and kinematic velocities
      // from here.
      r->last_position_ = r->position();
      r->has_last_ = true;
    }
}

// Islands of dynamic bodies in solid contact fall asleep together, once the
// stillest-to-be of them has been still for the time to sleep.
void PhysicsWorld::Settle(float dt) {
  int slots = 0;
  for (const Handle<Rigidbody>& h : bodies_)
    if (h.Get()) ++slots;
  island_.resize(slots);
  for (int k = 0; k < slots; ++k) island_[k] = k;
  // Finds the representative of a body's island, shortening the chain on the way so that later
  // lookups are quick.
  auto root = [this](int k) {
    while (island_[k] != k) k = island_[k] = island_[island_[k]];
    return k;
  };
  for (const Touch& t : touches_) {
    const Entry& ei = entries_[t.i];
    const Entry& ej = entries_[t.j];
    // Kinematic and static sides do not join islands; otherwise all bodies on one floor would have
    // to come to rest together.
    if (t.trigger || !ei.dynamic || !ej.dynamic || ei.body->sleeping_ || ej.body->sleeping_) continue;
    island_[root(ei.body->slot_)] = root(ej.body->slot_);
  }
  // Starts at infinity so that the first awake body of each island sets the minimum.
  island_still_.assign(slots, std::numeric_limits<float>::infinity());
  constexpr float kSpeed2 = Rigidbody::kSleepSpeed * Rigidbody::kSleepSpeed;
  constexpr float kSpin2 = Rigidbody::kSleepSpin * Rigidbody::kSleepSpin;
  for (const Handle<Rigidbody>& h : bodies_) {
    Rigidbody* r = h.Get();
    if (!r || r->isKinematic || r->sleeping_) continue;
    const bool still =
        glm::dot(r->velocity, r->velocity) < kSpeed2 && glm::dot(r->angularVelocity, r->angularVelocity) < kSpin2;
    // One step above either speed limit starts the count again.
    r->still_ = still ? r->still_ + dt : 0.0f;
    float& least = island_still_[root(r->slot_)];
    least = std::min(least, r->still_);
  }
  if (FullWork()) return;
  for (const Handle<Rigidbody>& h : bodies_) {
    Rigidbody* r = h.Get();
    // The island's smallest still time decides, so one restless body keeps a whole stack awake.
    if (r && !r->isKinematic && !r->sleeping_ && island_still_[root(r->slot_)] >= Rigidbody::kTimeToSleep) r->Sleep();
  }
}

// ---- Events ----

void PhysicsWorld::Raise() {
  std::vector<std::pair<std::uint64_t, Pair>> now;  // sorted by key
  now.reserve(touches_.size());
  for (const Touch& t : touches_) {
    Collider* ci = entries_[t.i].collider;
    Collider* cj = entries_[t.j].collider;
    // The velocities come from Gather, before Resolve removed the approach speed, so handlers see
    // the speed at impact. The pair is then put in handle index order, and swapping the sides
    // reverses both vectors.
    Pair p{ci, cj, t.trigger, t.contact.point, t.contact.normal, entries_[t.i].velocity - entries_[t.j].velocity};
    if (ci->handle_index() > cj->handle_index()) {
      std::swap(p.a, p.b);
      p.normal = -p.normal;
      p.relative = -p.relative;
    }
    now.emplace_back(KeyOf(ci, cj), p);
  }
  touches_.clear();
  entries_.clear();  // callbacks below may destroy what the entries point at
  std::sort(now.begin(), now.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  auto find = [&now](std::uint64_t key) -> const Pair* {
    auto it = std::lower_bound(now.begin(), now.end(), key, [](const auto& x, std::uint64_t k) { return x.first < k; });
    return it != now.end() && it->first == key ? &it->second : nullptr;
  };

  std::vector<std::pair<std::uint64_t, Pair>> ended;
  // Ended pairs are collected first and raised afterwards, because a handler may change active_
  // during the loop.
  for (auto& [key, pair] : active_) {
    const Pair* seen = find(key);
    // A pair whose trigger state changed ends as its old kind here and begins as the new kind
    // below.
    if (!seen || seen->trigger != pair.trigger) {
      ended.emplace_back(key, pair);
    } else {
      pair.point = seen->point;
      pair.normal = seen->normal;
      pair.relative = seen->relative;
    }
  }
  for (const auto& [key, pair] : ended) {
    // Nothing left to erase means that an earlier handler disabled a collider and Remove has
    // already raised this exit.
    if (!active_.erase(key)) continue;
    WakeBodyOf(pair.a.Get());
    WakeBodyOf(pair.b.Get());
    Dispatch(key, pair, Event::Exit);
  }
  for (const auto& [key, pair] : now) {
    if (active_.contains(key)) continue;
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    // Handlers that ran before this pair may have destroyed or disabled either side.
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
    // Stored before the handlers run: Send drops an enter whose key is not active, and Remove can
    // only end a pair it finds here.
    active_.emplace(key, pair);
    Dispatch(key, pair, Event::Enter);
  }
}

void PhysicsWorld::Dispatch(std::uint64_t key, const Pair& pair, Event event) {
  Collider* a = pair.a.Get();
  Collider* b = pair.b.Get();
  if (!a || !b) return;
  for (int side = 0; side < 2; ++side) {
    Collider& self = side == 0 ? *a : *b;
    Collider& other = side == 0 ? *b : *a;
    Collision record;
    record.collider = &other;
    record.rigidbody = other.attachedRigidbody();
    record.object = other.object();
    record.point = pair.point;
    record.normal = side == 0 ? pair.normal : -pair.normal;
    // The stored value is a's velocity minus b's, while each side expects the other's minus its
    // own; hence the sign flip for a.
    record.relativeVelocity = side == 0 ? -pair.relative : pair.relative;
    SceneObject* own = self.object();
    Rigidbody* body = self.attachedRigidbody();
    Send(own, self, other, record, pair.trigger, event, key);
    // A body on a parent object hears of contacts on its child colliders too; when both are the
    // same object it is told once.
    if (body && body->object() != own) Send(body->object(), self, other, record, pair.trigger, event, key);
  }
}

void PhysicsWorld::Send(SceneObject* target, Collider& self, Collider& other, const Collision& record, bool trigger,
                        Event event, std::uint64_t key) {
  if (!target || !target->activeInHierarchy()) return;
  // Handlers may add or remove components, so the list is copied first, as handles that turn null
  // for those destroyed on the way.
  std::vector<Handle<Component>> handlers;
  handlers.reserve(target->components().size());
  for (const auto& c : target->components()) handlers.emplace_back(c.get());
  for (const Handle<Component>& h : handlers) {
    // A handler may end the pair (disable or destroy a collider): its exit is
    // then raised at once and the rest of this enter is dropped.
    if (event == Event::Enter && !active_.contains(key)) return;
    if (!self.alive() || !other.alive() || !target->activeInHierarchy()) return;
    Component* c = h.Get();
    if (!c) continue;
    const char* hook = trigger ? (event == Event::Enter ? "OnTriggerEnter" : "OnTriggerExit")
                               : (event == Event::Enter ? "OnCollisionEnter" : "OnCollisionExit");
    // An exception from one handler is logged and the remaining handlers still run.
    try {
      if (trigger) {
        if (event == Event::Enter)
          c->OnTriggerEnter(other);
        else
          c->OnTriggerExit(other);
      } else {
        if (event == Event::Enter)
          c->OnCollisionEnter(record);
        else
          c->OnCollisionExit(record);
      }
    } catch (...) {
      Report(c, hook);
    }
  }
}

// ---- Queries ----

bool PhysicsWorld::UnitRay(const Vec3& direction, float maxDistance, Vec3& dir) {
  const float len = glm::length(direction);
  // Both tests are negated so that NaN fails them as well; an infinite length passes. On failure
  // dir is left as it was.
  if (!(len > 1e-5f) || !(maxDistance >= 0)) return false;
  dir = direction / len;
  return true;
}

RaycastHit PhysicsWorld::MakeHit(Collider* c, const Vec3& origin, const Vec3& dir, float distance, const Vec3& normal) {
  RaycastHit hit;
  hit.collider = c;
  hit.object = c->object();
  hit.rigidbody = c->attachedRigidbody();
  // Holds only for a unit direction, which UnitRay provides.
  hit.point = origin + dir * distance;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask) const {
  Vec3 dir;
  if (!UnitRay(direction, maxDistance, dir)) return false;
  Collider* nearest = nullptr;
  float best = maxDistance, distance = 0;
  Vec3 normal(0.0f), best_normal(0.0f);
  for (const Handle<Collider>& h : colliders_) {
    Collider* c = h.Get();
    if (!c || !Accepts(c, layerMask)) continue;
    // Ties keep the first registered collider.
    if (RayShape(c->worldShape(), origin, dir, best, distance, normal) && (!nearest || distance < best)) {
      nearest = c;
      // Also shortens the ray for the colliders still to be tested, so farther shapes drop out
      // early.
      best = distance;
      best_normal = normal;
    }
  }
  if (!nearest) return false;
  hit = MakeHit(nearest, origin, dir, best, best_normal);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int layerMask) const {
  std::vector<RaycastHit> hits;
  Vec3 dir;
  if (!UnitRay(direction, maxDistance, dir)) return hits;
  float distance = 0;
  Vec3 normal(0.0f);
  for (const Handle<Collider>& h : colliders_) {
    Collider* c = h.Get();
    // Each collider is tested over the full length, since hits behind the nearest are wanted too.
    if (c && Accepts(c, layerMask) && RayShape(c->worldShape(), origin, dir, maxDistance, distance, normal))
      hits.push_back(MakeHit(c, origin, dir, distance, normal));
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

}  // namespace tb
