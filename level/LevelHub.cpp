/*
 * Moves an effect into place before starting it; a null effect, or one that is no tb::Component,
 * is left alone.
 */
#include "level/LevelHub.h"

#include "engine/core/Transform.h"
#include "managers/IEffectBurst.h"

void LevelHub::StartEffectAt(IEffectBurst* effect, const tb::Vec3& position) {
  auto* component = dynamic_cast<tb::Component*>(effect);
  if (!component) return;
  component->transform()->set_position(position);
  effect->StartEffect(true);
}
