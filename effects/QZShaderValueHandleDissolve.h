// Sets the dissolve shader's colour and level on its mesh (level 0 whole,
// 1 dissolved), for whoever drives a dissolving figure.
#pragma once

#include "effects/QZShaderValueHandleBase.h"
#include "engine/math/Color.h"

class QZShaderValueHandleDissolve : public QZShaderValueHandleBase {
 public:
  void SetShaderColor(const tb::Color& col);
  // Kept to 0..1.
  void SetShaderLevel(float valLevel);
};
