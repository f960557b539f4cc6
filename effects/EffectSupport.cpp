/*
 * Gives the effects shared helpers for progress, angle wrapping, canvas-to-screen scaling and
 * reaching the object pool. Each has a fallback result for input it can't use.
 */
#include "effects/EffectSupport.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "foundation/MyHelper.h"
#include "managers/Managers.h"

namespace effects {

float Progress(float elapsed, float duration) {
  // The negated test also catches a NaN duration, which counts as finished. Longer runs are not
  // capped: 3 seconds of 2 give 1.5.
  if (!(duration > 0.0f)) return 1.0f;
  return elapsed / duration;
}

float ToValidEulerAngle(float angle) {
  if (!std::isfinite(angle)) return 0.0f;
  // fmod keeps the sign of its input, so -450 becomes -90 here and 270 after the next step.
  float a = std::fmod(angle, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative value rounds up to exactly 360.
  return a >= 360.0f ? 0.0f : a;
}

tb::Vec3 ToValidEulerAngle(const tb::Vec3& angles) {
  return {ToValidEulerAngle(angles.x), ToValidEulerAngle(angles.y), ToValidEulerAngle(angles.z)};
}

tb::Vec3 CanvasToScreen(const tb::Vec3& canvasPoint, const tb::Transform* guiObject) {
  const tb::Vec2 size = MyHelper::GetCanvasSize(MyHelper::FindCanvasOf(guiObject));
  if (size.x <= 0.0f || size.y <= 0.0f || !tb::Engine::HasCurrent()) return canvasPoint;
  const tb::Engine& e = tb::Engine::Current();
  // On a canvas 1000 wide and a screen 2000 wide, an x of 100 becomes 200; z passes through
  // unchanged.
  return {canvasPoint.x * static_cast<float>(e.screenWidth()) / size.x,
          canvasPoint.y * static_cast<float>(e.screenHeight()) / size.y, canvasPoint.z};
}

ObjectPoolManager* Pool() {
  Managers* hub = Managers::Instance();
  return hub ? hub->ObjectPool() : nullptr;
}

}  // namespace effects
