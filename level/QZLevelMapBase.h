// The root component of a level template. It prepares its stages, runs them
// one after another (each readies and starts its tasks), counts the play time
// while the game is playing, restarts the optional tap hint at every stage
// start, and reports the last stage's success, or the first failure, to the
// play-scene controller, which owns the level instance and destroys it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class ControllerGame;
class QZStageBase;
class TutorialOverlayBase;
class VirtualCamFreeLookHandler;

class QZLevelMapBase : public tb::Component {
 public:
  // Set-up, stopping silently at the first missing part: the success
  // positions are listed, then without a map root or stages (or at an empty
  // stage entry) nothing else runs; the stages learn their level, the tap
  // hint is hidden, then _MyAwake.
  void Awake() override;
  void Start() override { _MyStart(); }
  void Update() override;
  void OnDestroy() override;

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  virtual void _MyOnDestroy() {}
  virtual tb::Routine _CoroutineShowLevelFinishEffect(bool bSuccess);

  // The controller; set right after the level is instantiated.
  void SetUpInitialParam(ControllerGame* c);
  // Applies the initial camera at once, prepares every stage and wires its
  // callbacks; false for a bonus level. Without a controller nothing is
  // prepared. Empty stage entries are skipped.
  bool PrepareLevel();
  // Readies the first stage through a routine on the level and waits for it.
  // Empty stage entries are passed over, here and when a stage is cleared.
  tb::Routine CoroutineStartLevel();
  bool IsLevelStarted() const { return _levelStarted; }
  // Level-complete clean-up of every stage (empty entries skipped).
  void Cleanup();
  void ShowLevelFinishEffect(bool bSuccess);

  void _OnStageReadyCompleted(QZStageBase* stage);
  void _OnStageCompleted(QZStageBase* stage, bool bStageSuccess);

  tb::Transform* MapRoot() const { return _mapRoot.Get(); }
  VirtualCamFreeLookHandler* CameraInitialLevel() const;
  tb::Transform* RunnerPosition() const { return _runnerPosition.Get(); }
  ControllerGame* gameController() const;
  const std::vector<tb::Handle<QZStageBase>>& Stages() const { return _stages; }
  int CurrentStageIndex() const { return _currentStageIndex; }
  const std::vector<tb::Handle<tb::Transform>>& SuccessEffectPositions() const { return _successEffectPositions; }

  static void Describe(tb::Fields<QZLevelMapBase>& f);

 private:
  tb::Routine _CoroutineStartLevel();
  void _ReadyStage(int stageIndex);
  int _StageCount() const { return static_cast<int>(_stages.size()); }
  // The first stage at or after `from` that is there; the stage count for none.
  int _NextStageIndex(int from) const;

  tb::Handle<TutorialOverlayBase> _tutorialTap;
  tb::Handle<tb::Transform> _mapRoot;
  tb::Handle<VirtualCamFreeLookHandler> _cameraInitialLevel;
  tb::Handle<tb::Transform> _successEffectPositionRoot;
  std::vector<tb::Handle<tb::Transform>> _successEffectPositions;
  std::vector<tb::Handle<QZStageBase>> _stages;
  int _currentStageIndex = 0;
  tb::Handle<tb::Transform> _runnerPosition;
  tb::Handle<ControllerGame> _controller;
  bool _levelStarted = false;
};
