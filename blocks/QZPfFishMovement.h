// A swimming prop of the figure scenes: its body wiggles, and when movable
// it swims straight from waypoint to waypoint (the children of a root, in
// shuffled order) at a random speed, turning smoothly toward each. It never
// passes a waypoint; with fewer than two it only wiggles.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class QZPfFishMovement : public tb::Component {
 public:
  static constexpr float kWiggleFrequency = 12.0f;
  static constexpr float kWiggleDegrees = 5.0f;
  static constexpr float kArrived = 0.01f;
  static constexpr float kTurnDampening = 8.0f;

  void Awake() override;
  void Update() override;
  // Local rotation back to identity.
  void Cleanup();

  bool IsSwimming() const { return _movable && _waypoints.size() >= 2; }
  int CurrentWaypoint() const { return _currentWaypoint; }
  const tb::Vec3& GoalPoint() const { return _goalPoint; }
  float CurrentSwimSpeed() const { return _currentSwimSpeed; }

  static void Describe(tb::Fields<QZPfFishMovement>& f) {
    f.Add("_rootWayPoints", &QZPfFishMovement::_rootWayPoints)
        .Add("_pivotWiggleRotator", &QZPfFishMovement::_pivotWiggleRotator)
        .Required()
        .Add("_movable", &QZPfFishMovement::_movable)
        .Add("_swimSpeedMin", &QZPfFishMovement::_swimSpeedMin)
        .Add("_swimSpeedMax", &QZPfFishMovement::_swimSpeedMax);
  }

 private:
  void _BeginSwimTo(int waypoint);
  static void _CollectWaypoints(const tb::Transform* node, std::vector<tb::Handle<tb::Transform>>& out);

  tb::Handle<tb::Transform> _rootWayPoints;
  tb::Handle<tb::Transform> _pivotWiggleRotator;
  bool _movable = true;
  float _swimSpeedMin = 0.3f;
  float _swimSpeedMax = 0.5f;
  tb::Quat _goalLookRotation{1.0f, 0.0f, 0.0f, 0.0f};
  tb::Vec3 _goalPoint{0.0f};
  std::vector<tb::Handle<tb::Transform>> _waypoints;
  int _currentWaypoint = 0;
  float _currentSwimSpeed = 0.5f;
  bool _setUp = false;  // the wiggle pivot is there
};
