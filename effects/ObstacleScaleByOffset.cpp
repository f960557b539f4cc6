/*
 * Awake chains the offsets into absolute from/to scales, starting at the object's own scale, and
 * Update plays them through the shared player.
 */
#include "effects/ObstacleScaleByOffset.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(ObstacleScaleByOffset);

float ObstacleScaleByOffset::_DeltaTime() const {
  return _useUnscaledTime ? tb::Time::unscaledDeltaTime() : tb::Time::deltaTime();
}

void ObstacleScaleByOffset::_BuildFrameFromOffset() {
  _frame.clear();
  tb::Vec3 s = transform()->localScale();
  for (const ScaleFrameKeyOffset& o : _frameOffset) {
    // Offsets add rather than multiply: from scale 1, offsets of 0.2 and -0.2 give 1 to 1.2 and
    // back to 1.
    _frame.push_back(ScalingFrameKey{s, s + o.offset, o.duration});
    s += o.offset;
  }
}

void ObstacleScaleByOffset::Awake() {
  if (_frameOffset.empty()) return;
  _BuildFrameFromOffset();
  if (_beginAtAwake) StartScale();
}

void ObstacleScaleByOffset::Update() {
  if (!_player._started) return;
  const auto frameAt = [this](int i) {
    const auto n = static_cast<std::size_t>(i);
    const ScalingFrameKey& k = _frame[n];
    // Frame n was built from offset n, so the index finds its curve; a null curve blends linearly.
    const tb::AnimationCurve* curve = n < _frameOffset.size() ? &_frameOffset[n].pattern : nullptr;
    return ObstacleFramePlayer<tb::Vec3>::Frame{k.from, k.to, k.duration, curve};
  };
  tb::Vec3 s;
  if (_player.Update(_DeltaTime(), _delayTime, static_cast<int>(_frame.size()), _isPingPongLoop, frameAt, s))
    transform()->set_localScale(s);
}
