// What both figure tasks (the build task and the finished-figure task) do
// alike with their figure: input on or off together with the board's
// merging and the money ticker, the turn by a swipe, and the animation speed
// that follows the tap time scale and the speed-up booster.
#pragma once

class QZInputHandlerBase;
class QZPfEnvironmentBase;

class TaskFigureControl {
 public:
  static void EnableAllInput(QZInputHandlerBase* tap, QZInputHandlerBase* swipe, QZPfEnvironmentBase* map,
                             bool bEnable);
  // About the vertical axis by -rotationSpeed x horizontal x deltaTime degrees.
  static void TurnFigure(QZPfEnvironmentBase* map, float rotationSpeed, float horizontal, float deltaTime);
  static void RefreshBlockAnimationSpeed(QZPfEnvironmentBase* map);
};
