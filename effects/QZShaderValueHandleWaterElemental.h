// Sets the water shader's two colours on its mesh, for whoever recolours a
// liquid.
#pragma once

#include "effects/QZShaderValueHandleBase.h"
#include "engine/math/Color.h"

class QZShaderValueHandleWaterElemental : public QZShaderValueHandleBase {
 public:
  void SetShaderColor(const tb::Color& col);
};
