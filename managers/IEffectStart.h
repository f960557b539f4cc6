// What block building and the levels need of a pooled particle effect (part
// added, part created, piece merged, ...), which the effects implement: the
// caller pops it, places it and starts it, and keeps no reference.
#pragma once

class IEffectStart {
 public:
  virtual ~IEffectStart() = default;
  // Plays the effect; with autoDestroy it returns itself to its pool when done.
  virtual void StartEffect(bool /*autoDestroy*/) {}
};
