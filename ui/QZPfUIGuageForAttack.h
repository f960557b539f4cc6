// A tap gauge: taps fill it, it drains at its decrease speed, and reaching
// the maximum fires the attack; it fades out 2 s after the last showing
// time ends. The count is not reset on firing: an owner that wants one
// attack per fill calls ResetTap.
#pragma once

#include "engine/core/Callback.h"
#include "ui/QZPfUIProgressBar.h"

class QZPfUIGuageForAttack : public tb::Component {
 public:
  tb::Callback<> OnFireAttack;

  void Awake() override;
  void Update() override;

  void IncreateTap();
  void ResetTap() { _currentTapCount = 0.0f; }
  void SetEnabled(bool bEnable);
  float TapCount() const { return _currentTapCount; }
  QZPfUIProgressBar* gauge() const { return _guage.Get(); }
  float Alpha() const { return _alpha; }

  static void Describe(tb::Fields<QZPfUIGuageForAttack>& f);

 private:
  void _SetAlpha(float a);

  tb::Handle<QZPfUIProgressBar> _guage;
  float _decreaseSpeed = 1.0f;
  float _currentTapCount = 0.0f;
  float _maxTapCount = 5.0f;
  float _remainedTime = -999.0f;
  float _showingTime = 3.0f;
  bool _enabled = true;
  float _alpha = 0.0f;
};
