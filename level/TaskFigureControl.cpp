/*
 * Switches, turns and paces a task's figure through its map, holding no state of its own.
 */
#include "level/TaskFigureControl.h"

#include "foundation/UmbNumberBalancing.h"
#include "level/QZInputHandlerBase.h"
#include "level/QZPfEnvironmentBase.h"

void TaskFigureControl::EnableAllInput(QZInputHandlerBase* tap, QZInputHandlerBase* swipe, QZPfEnvironmentBase* map,
                                       bool bEnable) {
  if (tap) tap->SetEnabled(bEnable);
  if (swipe) swipe->SetEnabled(bEnable);
  // The handlers are switched even without a map; merging needs the map, and the money ticker also
  // needs its builder.
  if (!map) return;
  map->EnableMerge(bEnable);
  if (QZPfBlockBuilderBase* builder = map->BlockBuilder()) {
    if (bEnable)
      builder->StartMoneyGenerateEvent();
    else
      builder->StopMoneyGeneratingEvent();
  }
}

void TaskFigureControl::TurnFigure(QZPfEnvironmentBase* map, float rotationSpeed, float horizontal, float deltaTime) {
  QZPfBlockBuilderBase* builder = map ? map->BlockBuilder() : nullptr;
  if (!builder) return;
  // Only y changes: at speed 120, horizontal 0.5 and 0.1 s, an angle of 90 becomes 84.
  const tb::Vec3 angle = builder->GetLocalEulerAngle();
  builder->SetLocalEulerAngle(tb::Vec3(angle.x, angle.y - rotationSpeed * horizontal * deltaTime, angle.z));
}

void TaskFigureControl::RefreshBlockAnimationSpeed(QZPfEnvironmentBase* map) {
  if (map) map->SetBlockAnimationSpeed(UmbNumberBalancing::GetCurrentGlobalSpeed());
}
