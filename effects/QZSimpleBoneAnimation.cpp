/*
 * Adds a weighted offset to a pose recorded in Awake, with the weight taken from a curve over
 * time. In Update, _elapsedForLoop measures the rest and then lets _elapsed drive the run. Poses
 * are computed from the recorded one, not the current one, so steps don't pile up.
 */
#include "effects/QZSimpleBoneAnimation.h"

#include "effects/EffectSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

REGISTER_COMPONENT(QZSimpleBoneAnimation);

void QZSimpleBoneAnimation::Awake() {
  tb::Transform* bone = _bone.Get();
  if (!bone) return;
  _originalTransform.localPosition = bone->localPosition();
  _originalTransform.localRotation = bone->localEulerAngles();
  _originalTransform.localScale = bone->localScale();
}

void QZSimpleBoneAnimation::Start() {
  SetBoneTransform(0.0f);
  if (_autoStart) StartBoneAnimation();
}

void QZSimpleBoneAnimation::StartBoneAnimation() {
  _elapsed = 0.0f;
  _elapsedForLoop = 0.0f;
  _started = true;
  SetBoneTransform(0.0f);
}

void QZSimpleBoneAnimation::StopBoneAnimation() {
  _started = false;
  _elapsed = 0.0f;
  _elapsedForLoop = 0.0f;
  SetBoneTransform(0.0f);
}

void QZSimpleBoneAnimation::SetBoneTransform(float val) {
  tb::Transform* bone = _bone.Get();
  if (!bone) return;
  const float v = tb::Clamp01(val);
  // An empty curve falls back to plain progress, and a curve that overshoots to 1.2 is cut to the
  // full offset.
  const float a = tb::Clamp01(_transformPattern.length() > 0 ? _transformPattern.Evaluate(v) : v);
  if (_transformKey.usePosition)
    bone->set_localPosition(_originalTransform.localPosition + a * _transformKey.localPosition);
  if (_transformKey.useRotation)
    bone->set_localEulerAngles(_originalTransform.localRotation + a * _transformKey.localRotation);
  // The scale key is added, not multiplied: a rest scale of 1 and a key of 0.5 end at 1.5.
  if (_transformKey.useScale) bone->set_localScale(_originalTransform.localScale + a * _transformKey.localScale);
}

void QZSimpleBoneAnimation::Update() {
  if (!_started) return;
  const float dt = tb::Time::deltaTime();
  _elapsedForLoop += dt;
  if (_elapsedForLoop < _pauseTimePerEachLoop) return;
  _elapsed += dt;
  const float t = tb::Clamp01(effects::Progress(_elapsed, _duration));
  SetBoneTransform(t);
  // The bone holds the curve's end pose through the next rest; without looping it stays there
  // until stopped.
  if (t >= 1.0f && _loop) {
    _elapsed = 0.0f;
    _elapsedForLoop = 0.0f;
  }
}
