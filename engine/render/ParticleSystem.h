// A particle emitter as data: duration, loop, play-on-creation, start
// colour, emission rate and particle lifetime, with the live particles
// counted. Play, Stop (with or without clearing), Clear and Pause reach the
// child systems too unless told otherwise. A system that does not loop
// stops playing when its duration ends; its particles then live out their
// lifetime. ParticleSystems advances every enabled system once a frame in
// the present phase, on scaled time unless useUnscaledTime.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"

namespace tb {

enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;  // plays whenever the component becomes enabled and active
  Color startColor = Color::white;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float rateOverTime = 10.0f;  // particles per second while emitting
  int maxParticles = 1000;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;

  // Plays from the start when stopped; resumes when paused; no change while playing.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);  // drops the live particles only
  void Pause(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return isPlaying(); }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && ages_.empty(); }
  // Playing or with live particles.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(ages_.size()); }
  float time() const { return time_; }  // into the current cycle
  // The live particles' ages, oldest first, and how many were ever spawned:
  // the renderer places particle k (of n) as spawn number emitted - n + k.
  const std::vector<float>& particleAges() const { return ages_; }
  std::uint64_t particlesEmitted() const { return emitted_; }

  // Advances the simulation by dt seconds (the frame's share is computed by the caller).
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<ParticleSystem>& f) {
    f.Add("duration", &ParticleSystem::duration)
        .Add("loop", &ParticleSystem::loop)
        .Add("playOnAwake", &ParticleSystem::playOnAwake)
        .Add("startColor", &ParticleSystem::startColor)
        .Add("startLifetime", &ParticleSystem::startLifetime)
        .Add("startSpeed", &ParticleSystem::startSpeed)
        .Add("startSize", &ParticleSystem::startSize)
        .Add("rateOverTime", &ParticleSystem::rateOverTime)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Add("useUnscaledTime", &ParticleSystem::useUnscaledTime);
  }

 private:
  template <class Fn>
  void ForEach(bool withChildren, Fn fn);
  void Spawn(int count);

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  float emit_carry_ = 0.0f;
  std::vector<float> ages_;
  std::uint64_t emitted_ = 0;
};

}  // namespace tb
