// What the figure builder, the merge board, the play field and the level root
// need of a pooled particle burst, which the effects implement: once placed it
// is started, plays, and (when asked to) returns itself to its pool when done.
#pragma once

class IEffectBurst {
 public:
  virtual ~IEffectBurst() = default;
  // The bursts that take no argument ignore it.
  virtual void StartEffect(bool /*autoDestroy*/) {}
};
