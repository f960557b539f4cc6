// Clips the UI below its object to its rectangle: children outside it are
// neither drawn nor hit by UI ray casts. showMaskGraphic says whether the
// graphic on the mask's own object is drawn (it still shapes the clip).
#pragma once

#include "engine/core/Component.h"

namespace tb {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;

  static void Describe(Fields<Mask>& f) { f.Add("showMaskGraphic", &Mask::showMaskGraphic); }
};

}  // namespace tb
