/*
 * Moves an object along a list of local-space segments. Update passes the frames to _PlayMoves,
 * which runs the shared player and writes the position only when one is due. _PlayMoves is static
 * and takes all its state as arguments, so ObstacleMoveByOffset uses it too.
 */
#include "effects/ObstacleMoveBetweenTwoPoint.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

REGISTER_COMPONENT(ObstacleMoveBetweenTwoPoint);

float ObstacleFramePosition(const tb::Vec3& from, const tb::Vec3& to, const tb::Vec3& position) {
  const float length = tb::Distance(from, to);
  // Written as a negation so that a NaN length also gives 0.
  if (!(length > 0.0f)) return 0.0f;
  // Distance ignores direction: on a segment from x = 0 to x = 4, both x = 1 and x = -1 give 0.25.
  return std::min(tb::Distance(from, position) / length, 1.0f);
}

const ObstacleMoveBetweenTwoPoint::MovingFrameKey* ObstacleMoveBetweenTwoPoint::GetFrame(int index) const {
  if (index < 0 || index >= GetFrameCount()) return nullptr;
  return &_frame[static_cast<std::size_t>(index)];
}

bool ObstacleMoveBetweenTwoPoint::RemoveFrameKey(int index) {
  if (index < 0 || index >= GetFrameCount()) return false;
  _frame.erase(_frame.begin() + index);
  return true;
}

float ObstacleMoveBetweenTwoPoint::GetPositionInFrame() const {
  // The index is -1 until the player begins, and frame 0 stands in for it. Progress is measured
  // from k->from even while playing backward, so it then falls from 1 to 0.
  const MovingFrameKey* k = GetFrame(_player._currentFrameIndex < 0 ? 0 : _player._currentFrameIndex);
  if (!k) return 0.0f;
  return ObstacleFramePosition(_initialLocalPositionOffset + k->from, _initialLocalPositionOffset + k->to,
                               transform()->localPosition());
}

void ObstacleMoveBetweenTwoPoint::Awake() {
  if (!_frame.empty() && _startAtAwake) StartMove();
}

void ObstacleMoveBetweenTwoPoint::_PlayMoves(ObstacleFramePlayer<tb::Vec3>& player, float dt, float delay,
                                             const std::vector<MovingFrameKey>& frames, const tb::Vec3& offset,
                                             bool pingPong, tb::Transform* t) {
  const auto frameAt = [&](int i) {
    const MovingFrameKey& k = frames[static_cast<std::size_t>(i)];
    return ObstacleFramePlayer<tb::Vec3>::Frame{offset + k.from, offset + k.to, k.duration, &k.pattern};
  };
  tb::Vec3 p;
  if (player.Update(dt, delay, static_cast<int>(frames.size()), pingPong, frameAt, p)) t->set_localPosition(p);
}

void ObstacleMoveBetweenTwoPoint::Update() {
  if (!_player._started) return;
  _PlayMoves(_player, tb::Time::deltaTime(), _delayTime, _frame, _initialLocalPositionOffset, _isPingPongLoop,
             transform());
}
