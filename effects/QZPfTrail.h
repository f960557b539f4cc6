// A movable trail (a line that follows its head), hidden at creation; the
// collector tutorial shows it and moves it along a path.
#pragma once

#include "engine/render/TrailRenderer.h"
#include "foundation/GameComponentBase.h"

class QZPfTrail : public GameComponentBase {
 public:
  // Sets the trail's object active when it differs; hiding also drops the
  // line, so a trail shown again starts fresh. Nothing without a trail.
  void ShowTrail(bool bShow);
  void MoveTo(const tb::Vec3& pos);

  void Awake() override;

  static void Describe(tb::Fields<QZPfTrail>& f) { f.Add("_trailRenderer", &QZPfTrail::_trailRenderer); }

 private:
  tb::Handle<tb::TrailRenderer> _trailRenderer;
};
