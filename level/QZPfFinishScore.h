// The score ladder behind a runner course: twenty pooled steps climbing one
// unit up and one forward each, coloured in the colour registry's order,
// with multipliers from X 1.0 to X 2.9.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "level/QZPfFinishScoreStep.h"

class QZPfFinishScore : public tb::Component {
 public:
  static constexpr int kStepCount = 20;

  tb::Transform* CamFollower() const { return _camFollower.Get(); }
  const std::vector<tb::Handle<QZPfFinishScoreStep>>& Steps() const { return _steps; }

  void Start() override { AddSteps(kStepCount); }
  // Adds steps on top of those there; a step the pool cannot give is skipped.
  void AddSteps(int count);
  // Every step goes back to the pool.
  void Cleanup();

  static void Describe(tb::Fields<QZPfFinishScore>& f) { f.Add("_camFollower", &QZPfFinishScore::_camFollower); }

 private:
  tb::Handle<tb::Transform> _camFollower;
  std::vector<tb::Handle<QZPfFinishScoreStep>> _steps;
};
