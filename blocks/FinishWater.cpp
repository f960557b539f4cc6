/*
 * Take records the laid-out pose as the end of the rise, and Rise replays from height 0 to it.
 * Take has to come first: with the defaults, begin and end are equal and nothing would rise.
 */
#include "blocks/FinishWater.h"

#include "engine/tween/Tweens.h"

void FinishWater::Take(const tb::Transform& body, const tb::Transform& surface) {
  posWaterSurfaceEnd = surface.localPosition();
  posWaterSurfaceBegin = tb::Vec3(posWaterSurfaceEnd.x, 0.0f, posWaterSurfaceEnd.z);
  scaleWaterBodyEnd = body.localScale();
  scaleWaterBodyBegin = tb::Vec3(scaleWaterBodyEnd.x, 0.0f, scaleWaterBodyEnd.z);
}

void FinishWater::Rise(tb::Transform* body, tb::Transform* surface) const {
  if (!body || !surface) return;
  body->set_localScale(scaleWaterBodyBegin);
  surface->set_localPosition(posWaterSurfaceBegin);
  // Tweens of an earlier rise would otherwise keep writing to the same transforms alongside the
  // new ones.
  Kill(body, surface);
  tb::DOScale(body, scaleWaterBodyEnd, kDurationRise);
  tb::DOLocalMove(surface, posWaterSurfaceEnd, kDurationRise);
}

void FinishWater::Kill(const tb::Transform* body, const tb::Transform* surface) {
  tb::Kill(body);
  tb::Kill(surface);
}
