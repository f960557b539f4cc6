// Bobs a pivot up and down along a curve, cycle after cycle, for a lively
// idle action. Placed on templates; starts by itself when told to; a stop
// lets the running cycle finish.
#pragma once

#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"

class QZFunActionShakeUpDown : public tb::Component {
 public:
  QZFunActionShakeUpDown();

  bool IsAutoStart() const { return _autoStart; }
  // Stores nothing: the flag comes from the template.
  void set_IsAutoStart(bool /*value*/) {}
  // Runs cycles until stopped.
  void StartAction();
  // The running cycle ends, then the bobbing stops.
  void StopAction() { _repeat = false; }
  void PauseAction() {}
  void ResumeAction() {}
  bool IsRunning() const { return _remainedCount >= 1; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<QZFunActionShakeUpDown>& f) {
    f.Add("_movePivot", &QZFunActionShakeUpDown::_movePivot)
        .Add("_duration", &QZFunActionShakeUpDown::_duration)
        .Add("_movePattern", &QZFunActionShakeUpDown::_movePattern)
        .Add("_autoStart", &QZFunActionShakeUpDown::_autoStart)
        .Add("_repeat", &QZFunActionShakeUpDown::_repeat);
  }

 private:
  tb::Handle<tb::Transform> _movePivot;
  float _duration = 0.5f;
  tb::AnimationCurve _movePattern;
  bool _autoStart = false;
  bool _repeat = true;
  tb::Vec3 _originalLocalPos{0.0f};
  int _remainedCount = 0;
  float _elapsed = 0.0f;
};
