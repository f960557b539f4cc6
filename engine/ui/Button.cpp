/*
 * Fires onClick for clicks with button 0 while the control is interactable.
 */
#include "engine/ui/Button.h"

namespace tb {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace tb
