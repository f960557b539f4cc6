/*
 * Awake finds the renderer and may set the shared player running; each Update then has the player
 * choose and blend a frame, and the resulting colour goes to the renderer's material.
 */
#include "effects/ObstacleColorChange.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(ObstacleColorChange);

ObstacleColorChange::ColorFrameKey ObstacleColorChange::GetFrame(int index) const {
  if (index < 0 || index >= GetFrameCount()) return {};
  return _frame[static_cast<std::size_t>(index)];
}

bool ObstacleColorChange::RemoveFrameKey(int index) {
  if (index < 0 || index >= GetFrameCount()) return false;
  _frame.erase(_frame.begin() + index);
  return true;
}

void ObstacleColorChange::Awake() {
  _renederer = GetComponent<tb::MeshRenderer>();
  // An empty list is not started here, so frames added later need their own StartColorChange call.
  if (_renederer && !_frame.empty() && _startAtAwake) StartColorChange();
}

void ObstacleColorChange::Update() {
  if (!_player._started) return;
  tb::MeshRenderer* r = _renederer.Get();
  // Without a renderer there is nothing to colour: the frames do not run.
  const int count = r ? GetFrameCount() : 0;
  tb::Color c;
  const auto frameAt = [this](int i) {
    const ColorFrameKey& k = _frame[static_cast<std::size_t>(i)];
    // The curve is passed by address into _frame, so it serves only within this update.
    return ObstacleFramePlayer<tb::Color>::Frame{k.from, k.to, k.duration, &k.pattern};
  };
  if (_player.Update(tb::Time::deltaTime(), _delayTime, count, _isPingPongLoop, frameAt, c))
    if (auto m = r->material()) m->set_color(c);
}
