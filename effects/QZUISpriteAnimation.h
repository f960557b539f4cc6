// A flip-book on a UI image: shows its frames in turn, cycle after cycle with
// a pause between, a given number of times or without end, on scaled or real
// time. The auto-click hand and the tap tutorial start and stop it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class QZUISpriteAnimation : public tb::Component {
 public:
  // Ignored without frames or while started (a finished counted animation
  // stays started: stop it first).
  void StartAnimation();
  // Holds the current frame.
  void StopAnimation() { _started = false; }
  bool IsPlaying() const { return _started; }

  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<QZUISpriteAnimation>& f) {
    f.Add("_imageSprite", &QZUISpriteAnimation::_imageSprite)
        .Add("_sprites", &QZUISpriteAnimation::_sprites)
        .Add("_iteration", &QZUISpriteAnimation::_iteration)
        .Add("_duration", &QZUISpriteAnimation::_duration)
        .Add("_pauseTimeIteration", &QZUISpriteAnimation::_pauseTimeIteration)
        .Add("_autoStart", &QZUISpriteAnimation::_autoStart)
        .Add("_useUnscaleTime", &QZUISpriteAnimation::_useUnscaleTime);
  }

 private:
  void _Show(int index);

  tb::Handle<tb::Image> _imageSprite;
  std::vector<std::shared_ptr<tb::Sprite>> _sprites;
  int _iteration = 0;  // 0 or less: without end
  float _duration = 0.2f;
  float _pauseTimeIteration = 0.3f;
  bool _autoStart = false;
  bool _useUnscaleTime = false;
  bool _started = false;
  int _remainedCount = 0;
  float _timePeriod = 0.01f;
  int _nextSpriteIndex = 0;
  float _elapsedForPause = 0.0f;
  float _elapsed = 0.0f;
};
