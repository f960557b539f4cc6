/*
 * Answers the finish-line trigger by taking a pooled burst, placing and starting it, then playing
 * a sound.
 */
#include "effects/QZBlockCarHandler.h"

#include "effects/EffectSupport.h"
#include "effects/QZPfEffectShootCar.h"
#include "engine/physics/Collider.h"
#include "foundation/TagName.h"
#include "managers/Managers.h"

REGISTER_COMPONENT(QZBlockCarHandler);

void QZBlockCarHandler::OnTriggerEnter(tb::Collider& other) {
  if (!other.CompareTag(TagName::TagFinishLine)) return;
  if (ObjectPoolManager* pool = effects::Pool())
    if (QZPfEffectShootCar* burst = pool->PopupEffectShootCar(nullptr)) {
      const tb::Transform* at = _posEffect.Get();
      // Placed before the start, since a burst reset for the pool sits at the world origin.
      burst->transform()->set_position(at ? at->position() : transform()->position());
      // True asks the burst to return itself; no pointer is kept here to do it later.
      burst->StartEffect(true);
    }
  if (Managers* hub = Managers::Instance())
    if (AudioManager* audio = hub->Audio()) audio->PlaySfxShootCar();
}
