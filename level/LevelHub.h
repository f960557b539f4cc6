// The hub's managers as the level flow reaches them: each is null while
// there is no hub or it lacks that manager, and callers then skip the
// sound, vibration, effect, save or camera move.
#pragma once

#include "engine/math/Euler.h"
#include "managers/Managers.h"

class IEffectBurst;

class LevelHub {
 public:
  // LevelHub::Get(&Managers::Audio) and the like.
  template <class M>
  static M* Get(M* (Managers::*manager)() const) {
    Managers* hub = Managers::Instance();
    return hub ? (hub->*manager)() : nullptr;
  }
  // Places a popped effect at `position` and starts it with auto-return; nothing for none.
  static void StartEffectAt(IEffectBurst* effect, const tb::Vec3& position);
};
