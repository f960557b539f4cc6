/*
 * Listens to the toggle's own value changes and sets the check mark's alpha to the opposite of the
 * state.
 */
#include "services/Fernloom/KXInvertedToggle.h"

#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(KXInvertedToggle);

void KXInvertedToggle::Awake() {
  tb::Toggle::Awake();
  onValueChanged.AddListener(tb::Callback<bool>(this, [this](bool on) { InvertGraphic(on); }));
}

void KXInvertedToggle::InvertGraphic(bool value) {
  if (tb::Graphic* check = graphic.Get()) check->set_alpha(value ? 0.0f : 1.0f);
}
