/*
 * Wiggles a fish's pivot and steers the fish through a shuffled list of waypoints. Awake gathers
 * and shuffles the list, _BeginSwimTo fixes the goal point and speed of one leg, and Update turns,
 * moves and starts the next leg on arrival. The wiggle turns the pivot, while the steering turns
 * the component's own transform.
 */
#include "blocks/QZPfFishMovement.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "foundation/MyHelper.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UtilShuffler.h"

REGISTER_COMPONENT(QZPfFishMovement);

void QZPfFishMovement::_CollectWaypoints(const tb::Transform* node, std::vector<tb::Handle<tb::Transform>>& out) {
  for (int i = 0; i < node->childCount(); ++i) {
    tb::Transform* child = node->GetChild(i);
    out.emplace_back(child);
    // Recursion adds descendants at every depth, so nodes that merely group waypoints become
    // waypoints too.
    _CollectWaypoints(child, out);
  }
}

void QZPfFishMovement::Awake() {
  if ((_movable && !_rootWayPoints) || !_pivotWiggleRotator) return;
  _setUp = true;
  if (!_movable) return;
  _CollectWaypoints(_rootWayPoints.Get(), _waypoints);
  if (_waypoints.size() < 2) return;
  UtilShuffler::ShuffleList(_waypoints, 5);
  _BeginSwimTo(0);
}

void QZPfFishMovement::_BeginSwimTo(int waypoint) {
  _currentWaypoint = waypoint;
  const tb::Transform* goal = _waypoints[static_cast<std::size_t>(waypoint)].Get();
  // The position is copied once per leg, so a waypoint that moves later isn't followed; a lost one
  // makes the fish's own position the goal.
  _goalPoint = goal ? goal->position() : transform()->position();
  _goalLookRotation = tb::LookRotation(_goalPoint - transform()->position());
  // With the default range of 0.3 to 0.5, a random value of 0.5 gives a speed of 0.4.
  _currentSwimSpeed = _swimSpeedMin + (_swimSpeedMax - _swimSpeedMin) * RandomGenerator::Instance().Value01();
}

void QZPfFishMovement::Update() {
  if (!_setUp) return;
  const float dt = tb::Time::deltaTime();
  if (tb::Transform* pivot = _pivotWiggleRotator.Get())
    pivot->set_localRotation(
        tb::AngleAxis(std::sin(tb::Time::time() * kWiggleFrequency) * kWiggleDegrees, tb::Vec3(0.0f, 1.0f, 0.0f)));
  if (!IsSwimming()) return;
  tb::Transform* t = transform();
  _goalLookRotation = tb::LookRotation(_goalPoint - t->position());
  // Only the facing is smoothed; the move below heads straight for the goal even while the fish is
  // still turning.
  t->set_rotation(tb::Lerp(t->rotation(), _goalLookRotation, MyHelper::DampenFactor(kTurnDampening, dt)));
  // The step never goes past the goal, so no frame rate can make the fish
  // swing to and fro around it.
  const tb::Vec3 toGoal = _goalPoint - t->position();
  const float left = tb::Magnitude(toGoal);
  const float step = std::min(_currentSwimSpeed * dt, left);
  t->set_position(t->position() + tb::Normalized(toGoal) * step);
  if (tb::Distance(t->position(), _goalPoint) > kArrived) return;
  int next = _currentWaypoint + 1;
  if (next >= static_cast<int>(_waypoints.size())) {
    UtilShuffler::ShuffleList(_waypoints, 5);
    next = 0;
  }
  _BeginSwimTo(next);
}

void QZPfFishMovement::Cleanup() { transform()->set_localRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f)); }
