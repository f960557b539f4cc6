/*
 * Models live particles purely as a list of ages. Play, Stop, Clear and Pause change flags and
 * ages on one system or across its hierarchy, while Present calls Simulate once for each
 * registered system. Simulate ages particles, drops the expired ones, then emits through Spawn,
 * which appends at the back so that ages stay oldest first.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystems.h"

namespace tb {

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : object()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Resuming leaves playing_ as it was, so a system paused after its emission ended only lets
    // its remaining particles age out.
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.playing_) return;
    p.playing_ = true;
    p.time_ = 0.0f;
    p.emit_carry_ = 0.0f;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    p.time_ = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ages_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.ages_.clear(); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.playing_ || !p.ages_.empty()) p.paused_ = true;
  });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return playing_ || !ages_.empty();
  for (const ParticleSystem* p : object()->GetComponentsInChildren<ParticleSystem>(true))
    if (p->playing_ || !p->ages_.empty()) return true;
  return false;
}

void ParticleSystem::Spawn(int count) {
  // Lowering maxParticles below the live count makes room negative; the clamp then spawns nothing
  // and existing particles stay.
  const int room = std::max(maxParticles, 0) - particleCount();
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, std::max(room, 0)));
  ages_.insert(ages_.end(), n, 0.0f);
  emitted_ += n;
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  for (float& a : ages_) a += dt;
  std::erase_if(ages_, [this](float a) { return a >= startLifetime; });
  if (!playing_) return;
  // A zero or negative duration would never end a cycle; treat it as instant.
  const float cycle = std::max(duration, 0.0f);
  float emit_time = dt;
  time_ += dt;
  if (time_ >= cycle && !loop) {
    // Only the part of the step inside the cycle emits: with duration 5, time_ 4.9 and dt 0.3,
    // emit_time is 0.1.
    emit_time = std::max(dt - (time_ - cycle), 0.0f);
    playing_ = false;
    time_ = cycle;
  } else if (time_ >= cycle) {
    time_ = cycle > 0.0f ? std::fmod(time_, cycle) : 0.0f;
  }
  // Carries the fraction between frames: at rate 10 and dt 0.25, 2.5 spawns 2 and leaves 0.5, so
  // the next such step spawns 3.
  emit_carry_ += std::max(rateOverTime, 0.0f) * emit_time;
  const float whole = std::floor(emit_carry_);
  emit_carry_ -= whole;
  Spawn(static_cast<int>(std::min(whole, 1e6f)));
}

void ParticleSystem::OnEnable() {
  Engine::Current().System<ParticleSystems>().Add(this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystems::Present() {
  // OnDisable does not unregister, so disabled and destroyed systems are dropped here; OnEnable
  // adds them again.
  std::erase_if(systems_, [](const Handle<ParticleSystem>& h) { return !h || !h->isActiveAndEnabled(); });
  const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  // Copy: a system may start or stop others while it runs.
  const std::vector<Handle<ParticleSystem>> systems = systems_;
  for (const Handle<ParticleSystem>& h : systems)
    if (ParticleSystem* p = h.Get()) p->Simulate((p->useUnscaledTime ? unscaled : scaled) * p->simulationSpeed);
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace tb
