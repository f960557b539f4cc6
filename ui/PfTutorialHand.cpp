#include "ui/PfTutorialHand.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PfTutorialHand);

void PfTutorialHand::_MyStart() {
  const tb::Engine& e = tb::Engine::Current();
  const float w = static_cast<float>(e.screenWidth());
  const float h = static_cast<float>(e.screenHeight());
  for (const HandMovement& m : _movement) {
    _posFrom.emplace_back(m.from.x * w, m.from.y * h, 0.0f);
    _posTo.emplace_back(m.to.x * w, m.to.y * h, 0.0f);
  }
  _currentMovementIndex = 0;
  _remainedTimeForNextIteration = 0.0f;
}

void PfTutorialHand::_MyUpdate() {
  if (_posFrom.empty() || _posFrom.size() != _posTo.size() || _iterated >= _iterationCount) return;
  const float u = tb::Time::unscaledDeltaTime();
  if (_remainedTimeForNextIteration > 0.0f) {
    _remainedTimeForNextIteration -= u;
    return;
  }
  _elapsedTimeForEachMovement += u;
  const std::size_t i = static_cast<std::size_t>(_currentMovementIndex);
  const float t = _durationForEachMovement > 0.0f
                      ? std::clamp(_elapsedTimeForEachMovement / _durationForEachMovement, 0.0f, 1.0f)
                      : 1.0f;
  if (tb::Transform* hand = _moveRoot.Get()) hand->set_position(_posFrom[i] + t * (_posTo[i] - _posFrom[i]));
  const float step = _durationForEachMovement + _pauseTimeBetwwnEachMovement;
  if (_elapsedTimeForEachMovement <= step) return;
  _elapsedTimeForEachMovement -= step;
  if (++_currentMovementIndex < static_cast<int>(_posFrom.size())) return;
  _remainedTimeForNextIteration = _pauseTimeBetweenIteration;
  ++_iterated;
  _currentMovementIndex = 0;
  if (_iterated >= _iterationCount) object()->SetActive(false);
}
