// Tap gesture: a press released within 0.5 s raises OnTap with the release
// point. The build task, the finished-figure task and the showroom tap the
// figure through it.
#pragma once

#include "engine/core/Callback.h"
#include "level/QZInputHandlerBase.h"

class QZInputHandlerTap : public QZInputHandlerBase {
 public:
  tb::Callback<tb::Vec3> OnTap;

  void _OnTap(const tb::Vec3& mousePosition) override { OnTap(mousePosition); }

  static void Describe(tb::Fields<QZInputHandlerTap>& f) { f.Inherit<QZInputHandlerBase>(); }
};
