/*
 * Runs a full-screen fade as one routine: the image's alpha goes from 0 to 1, holds, goes back to
 * 0, and the object is handed to its pool. The routine times itself with waits as long as the
 * tweens, not by asking whether they have ended.
 */
#include "effects/QZPfUIEffectSceneTransition.h"

#include "effects/EffectSupport.h"
#include "engine/tween/Tweens.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectSceneTransition);

void QZPfUIEffectSceneTransition::Awake() {
  if (tb::Image* i = _imageScreen.Get()) i->set_color(_colFade.WithAlpha(0.0f));
}

void QZPfUIEffectSceneTransition::ResetDurationToDefault() {
  _durationClose = _defaultDurationClose;
  _durationPause = _defaultDurationPause;
  _durationOpen = _defaultDurationOpen;
}

void QZPfUIEffectSceneTransition::Cleanup() {
  if (tb::Image* i = _imageScreen.Get()) tb::Kill(i);
}

void QZPfUIEffectSceneTransition::StartEffect() {
  // Two routines at once would fight over the image and each hand the object back.
  _fade.Stop();
  _fade = StartRoutine(_CoroutineStartEffect());
}

tb::Routine QZPfUIEffectSceneTransition::_CoroutineStartEffect() {
  const tb::Color clear = _colFade.WithAlpha(0.0f);
  if (tb::Image* i = _imageScreen.Get()) tb::DOColor(i, _colFade.WithAlpha(1.0f), _durationClose).From(clear);
  if (_durationClose > 0.0f) co_await tb::WaitSeconds(_durationClose);
  if (_durationPause > 0.0f) co_await tb::WaitSeconds(_durationPause);
  if (tb::Image* i = _imageScreen.Get()) {
    // The closing tween must not go on writing the colour while the opening one runs.
    tb::Kill(i);
    tb::DOColor(i, clear, _durationOpen);
  }
  if (_durationOpen > 0.0f) co_await tb::WaitSeconds(_durationOpen);
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectSceneTransition(this);
}
