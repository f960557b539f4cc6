// A tutorial hand that runs through a fixed list of moves between points
// given as fractions of the screen, a set number of passes on unscaled time,
// then hides itself. Placed in templates; no game code starts it.
#pragma once

#include <vector>

#include "engine/math/VectorTypes.h"
#include "ui/TutorialBase.h"

class PfTutorialHand : public TutorialBase {
 public:
  struct HandMovement {
    tb::Vec2 from{0.0f, 0.0f};
    tb::Vec2 to{1.0f, 1.0f};
    static void Describe(tb::Fields<HandMovement>& f) {
      f.Add("from", &HandMovement::from).Add("to", &HandMovement::to);
    }
  };

  int Iterated() const { return _iterated; }
  int CurrentMovementIndex() const { return _currentMovementIndex; }

  static void Describe(tb::Fields<PfTutorialHand>& f) {
    using T = PfTutorialHand;
    f.Inherit<TutorialBaseOf<TutorialOverlayBase>>()
        .Add("_movement", &T::_movement)
        .Add("_durationForEachMovement", &T::_durationForEachMovement)
        .Add("_pauseTimeBetweenIteration", &T::_pauseTimeBetweenIteration)
        .Add("_pauseTimeBetwwnEachMovement", &T::_pauseTimeBetwwnEachMovement)
        .Add("_iterationCount", &T::_iterationCount)
        .Add("_moveRoot", &T::_moveRoot);
  }

 protected:
  void _MyStart() override;
  void _MyUpdate() override;

 private:
  std::vector<HandMovement> _movement;
  float _durationForEachMovement = 1.0f;
  float _pauseTimeBetweenIteration = 0.5f;
  float _pauseTimeBetwwnEachMovement = 0.2f;
  int _iterationCount = 3;
  tb::Handle<tb::Transform> _moveRoot;
  int _iterated = 0;
  int _currentMovementIndex = 0;
  std::vector<tb::Vec3> _posFrom;
  std::vector<tb::Vec3> _posTo;
  float _elapsedTimeForEachMovement = 0.0f;
  float _remainedTimeForNextIteration = 0.0f;
};
