// The water of the cat-and-dog and shark finish scenes: a body whose height
// scale and a surface whose height rise from 0 to their laid-out values.
#pragma once

#include "engine/core/Transform.h"

struct FinishWater {
  static constexpr float kDurationRise = 2.0f;

  tb::Vec3 posWaterSurfaceBegin{0.0f};
  tb::Vec3 posWaterSurfaceEnd{0.0f};
  tb::Vec3 scaleWaterBodyBegin{1.0f};
  tb::Vec3 scaleWaterBodyEnd{1.0f};

  // The laid-out pose is the end; the begin has its height at 0.
  void Take(const tb::Transform& body, const tb::Transform& surface);
  // Both back at the begin, their tweens killed, then tweened to the end over 2 s.
  void Rise(tb::Transform* body, tb::Transform* surface) const;
  static void Kill(const tb::Transform* body, const tb::Transform* surface);
};
