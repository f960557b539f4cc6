// Keeps at most one toggle of a set on (the toggles name the group).
// With allowSwitchOff false, the toggle that is on cannot be clicked off.
#pragma once

#include "engine/core/Component.h"

namespace tb {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // Turns every other live toggle of this group off (notifying them).
  void NotifyToggleOn(Toggle& on);
  // Whether a toggle of this group other than `except` is on.
  bool AnyTogglesOnBut(const Toggle& except) const;

  static void Describe(Fields<ToggleGroup>& f) { f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
};

}  // namespace tb
