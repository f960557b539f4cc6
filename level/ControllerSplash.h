// The first scene's controller ("scene_splash"): applies the run-wide
// settings (frame rate, quality, the A/B switches, the publisher kit's ad
// settings when the kit is there), starts the internet checker when there is
// one, fades the logo in, fills its progress bar over 1 s of game time and
// then loads the play scene, once. The manager hub starts in the same scene;
// nothing here waits for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class ControllerSplash : public tb::Component {
 public:
  // With both the logo and the bar: OnSDKReady.
  void Awake() override;
  void Start() override;
  void Update() override;

  // Marks the publisher SDK ready and tries the scene change.
  void OnSDKReady();

  bool IsProgressReady() const { return _progressReady; }
  bool IsSceneTransitionPending() const { return _sceneTransitionPending; }
  float SliderElapsed() const { return _sliderElapsed; }

  static void Describe(tb::Fields<ControllerSplash>& f) {
    f.Add("_imgLogo", &ControllerSplash::_imgLogo)
        .Add("_slider", &ControllerSplash::_slider)
        .Add("_sliderDuration", &ControllerSplash::_sliderDuration);
  }

 private:
  tb::Routine _CoroutineDelaySetupKVT();
  void _TryToGoToNextScene();

  tb::Handle<tb::Image> _imgLogo;
  tb::Handle<tb::Slider> _slider;
  bool _progressReady = false;
  bool _sdkReady = false;
  bool _sceneTransitionPending = false;
  float _sliderElapsed = 0.0f;
  float _sliderDuration = 1.0f;
};
