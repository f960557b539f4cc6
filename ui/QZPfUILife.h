// A life bar that fades out a while after its value last changed.
#pragma once

#include <string>

#include "ui/QZPfUIProgressBar.h"

// Wraps a progress bar and keeps its alpha. Start fills the bar, replacing a value set earlier,
// and begins the wait before the fade. Without a bar, alpha and time are still tracked but nothing
// is drawn.
class QZPfUILife : public tb::Component {
 public:
  void Awake() override;
  void Start() override { SetValue(1.0f); }
  void Update() override;

  void SetValue(float value);
  void SetTransparent(float alpha);
  void _SetAlphaValue(float alpha);
  void SetCustomText(const std::string& text);
  void SetPositionInWorld(const tb::Vec3& point);
  float Alpha() const { return _alpha; }

  static void Describe(tb::Fields<QZPfUILife>& f);

 private:
  tb::Handle<QZPfUIProgressBar> _progressBar;
  bool _fadeOut = true;
  float _timeForFadeout = 2.0f;
  float _fadeoutTime = 1.0f;
  float _elapsedFromLastValueChanged = 0.0f;
  float _elapsedFromFadeoutBegin = 0.0f;
  float _alpha = 1.0f;
};
