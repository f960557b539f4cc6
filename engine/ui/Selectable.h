// Base of the widgets the player operates (buttons, toggles, sliders, drop-
// downs, input fields): the interactable flag and the graphic that shows the
// widget. A widget reacts only while interactable, enabled and active.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace tb {

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) { interactable_ = v; }
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

  Handle<Graphic> targetGraphic;

  static void Describe(Fields<Selectable>& f) {
    f.Add("interactable", &Selectable::interactable_).Add("targetGraphic", &Selectable::targetGraphic);
  }

 protected:
  bool interactable_ = true;
};

}  // namespace tb
