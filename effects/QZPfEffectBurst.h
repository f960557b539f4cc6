// The one-shot particle burst that thirteen pooled effects share: popped and
// placed by the figure builder, the build task, the merge spot, the play
// field, the gun, the racing car and the level root, it plays its particle
// system when started and, by its member's rule, hands itself back to its
// pool one cycle duration + 0.2 s (scaled) later.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "managers/IEffectBurst.h"
#include "managers/IObjectPool.h"

class ObjectPoolManager;

class QZPfEffectBurst : public tb::Component, public IObjectPool, public IEffectBurst {
 public:
  // When a started burst returns itself.
  enum class ReturnRule {
    AutoDestroyUnlessLooping,  // asked to, and the system does not loop
    AutoDestroy,               // asked to, loop flag ignored
    UnlessLooping,             // the system does not loop (no argument)
    Always,                    // loop flag ignored (no argument)
  };

  // Plays and, by the rule, schedules the return (the loop flag and the
  // cycle duration are read now). A new start replaces a pending return.
  // Without a particle system nothing plays, and a due return happens at once.
  void StartEffect(bool autoDestroy) override;
  // Stops the system; with bClearImmediately also drops the live particles.
  void StopEffect(bool bClearImmediately);

  void ObjectPopuped() override { _InitializeObjectPool(); }
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }

  // A fresh copy stays still until started.
  void Awake() override;

  static void Describe(tb::Fields<QZPfEffectBurst>& f) { f.Add("_particle", &QZPfEffectBurst::_particle); }

  tb::ParticleSystem* particle() const { return _particle.Get(); }
  ReturnRule rule() const { return _rule; }

 protected:
  explicit QZPfEffectBurst(ReturnRule rule) : _rule(rule) {}

  // False without a particle system.
  bool IsPlaying() const;
  // Stopped, cleared, at the world origin, unrotated, unit scale.
  void _InitializeObjectPool();
  tb::Routine _CoroutineDelayDestroy(float delay);
  // The member's own return operation.
  virtual void _ReturnToPool(ObjectPoolManager& pool) = 0;

  tb::Handle<tb::ParticleSystem> _particle;

 private:
  void _Return();

  ReturnRule _rule;
  tb::RoutineHandle _pendingReturn;
};
