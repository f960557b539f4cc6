// A push button: onClick fires when the pointer is released over the same
// button that took the press, while the button is interactable. Listeners
// are owner-bound (see UIEvent.h); templates bind "onClick" to named actions.
#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tb {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;

  static void Describe(Fields<Button>& f) { f.Inherit<Selectable>().Add("onClick", &Button::onClick); }
};

}  // namespace tb
