// A hand and a trail that run along a 3D path in a loop, showing where to
// steer; any press stops it.
#pragma once

#include "effects/QZPfTrail.h"
#include "engine/render/PathCreator.h"
#include "engine/ui/RectTransform.h"
#include "ui/TutorialBase.h"

class QZPfUITutorialMinigameCollector : public TutorialBase {
 public:
  void StartTutorial() override;
  void StopTutorial() override;
  void SetPositionInWorld(const tb::Vec3&) {}

  QZPfTrail* trail() const { return _trail.Get(); }
  tb::RectTransform* hand() const { return _hand.Get(); }

  static void Describe(tb::Fields<QZPfUITutorialMinigameCollector>& f);

 protected:
  void _MyStart() override;
  void _MyUpdate() override;

 private:
  tb::Handle<QZPfTrail> _trail;
  tb::Handle<tb::RectTransform> _hand;
  tb::Handle<tb::PathCreator> _path;
  float _totalDuration = 3.0f;
  float _elapsed = 0.0f;
};
