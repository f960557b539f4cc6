// The finished-figure task: shows a figure for a fixed time while the player
// may tap it (it speeds up for 0.5 s) and turn it with a swipe, then sets
// off the success confetti and completes with success. It earns nothing: it
// hears the figure's money ticker but pays no ticks, runs no booster down
// and shows no tutorial.
#pragma once

#include "engine/core/Routine.h"
#include "engine/math/VectorTypes.h"
#include "level/QZLevelMapMyGame.h"
#include "level/QZTaskBase.h"

class QZInputHandlerSwipeLeftRight;
class QZInputHandlerTap;
class QZPfBlockBuilderBase;
class QZPfEnvironmentBase;

class QZTaskMyGameBaseShowBlockFinish : public QZTaskBase {
 public:
  void _MyAwake() override;
  void _MyUpdate() override;
  void TaskAwake() override;
  tb::Routine CoroutinePrepareTask() override;
  tb::Routine CoroutineStartTask() override;
  tb::Routine CoroutineCompleteTask(bool bTaskSuccess) override;

  void _OnTap(const tb::Vec3& position);
  void _OnSwipe(bool touched, float horizontal, float deltaTime);
  void _OnFireMoneyEvent() {}
  void _RefreshBlockAnimationSpeed();
  void _EnableAllInput(bool bEnable);
  void _Update(float deltaTime);

  QZPfEnvironmentBase* Map() const { return _map.Get(); }
  QZLevelMapMyGame* ParentLevel() const { return _parentLevel.Get(); }
  float DurationShowFinish() const { return _durationShowFinish; }

  static void Describe(tb::Fields<QZTaskMyGameBaseShowBlockFinish>& f);

 private:
  QZPfBlockBuilderBase* _Builder() const;

  tb::Handle<QZPfEnvironmentBase> _map;
  bool _showSuccessEffect = true;
  float _durationShowFinish = 3.0f;
  float _rotationSpeed = 120.0f;
  tb::Handle<QZInputHandlerTap> _inputHandler;
  tb::Handle<QZInputHandlerSwipeLeftRight> _inputHandlerSwipe;
  float _elapsedFromLastTap = 9999999.0f;
  tb::Handle<QZLevelMapMyGame> _parentLevel;
};
