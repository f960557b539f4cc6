/*
 * Steps through the sprites on a timer: a start sets the clocks and shows the first frame, then an
 * update shows at most one new frame, however long its step. A full pass restarts the pause clock,
 * and frame time stands still until the pause is over.
 */
#include "effects/QZUISpriteAnimation.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(QZUISpriteAnimation);

void QZUISpriteAnimation::Start() {
  if (_autoStart) StartAnimation();
}

void QZUISpriteAnimation::_Show(int index) {
  if (tb::Image* image = _imageSprite.Get()) image->set_sprite(_sprites[static_cast<std::size_t>(index)]);
}

void QZUISpriteAnimation::StartAnimation() {
  if (_sprites.empty() || _started) return;
  _elapsed = 0.0f;
  _remainedCount = _iteration;
  _elapsedForPause = _pauseTimeIteration;  // the first cycle starts at once
  _timePeriod = _duration / static_cast<float>(_sprites.size());
  _Show(0);
  _started = true;
}

void QZUISpriteAnimation::Update() {
  if (!_started || (_iteration > 0 && _remainedCount <= 0)) return;
  const int count = static_cast<int>(_sprites.size());
  if (count == 0) return;
  const float dt = _useUnscaleTime ? tb::Time::unscaledDeltaTime() : tb::Time::deltaTime();
  _elapsedForPause += dt;
  if (_elapsedForPause < _pauseTimeIteration) return;
  _elapsed += dt;
  if (_elapsed < _timePeriod) return;
  // Overshoot is kept: with a period of 0.1 and 0.13 elapsed, 0.03 counts towards the next frame.
  _elapsed -= _timePeriod;
  if (_nextSpriteIndex >= count) _nextSpriteIndex = 0;
  _Show(_nextSpriteIndex);
  if (++_nextSpriteIndex >= count) {
    _nextSpriteIndex = 0;
    _elapsedForPause = 0.0f;  // the last frame stays during the pause
    if (_iteration > 0) --_remainedCount;
  }
}
