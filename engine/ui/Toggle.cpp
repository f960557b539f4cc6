/*
 * Flips a switch's state, shows or hides its graphic and, when a ToggleGroup is set, lets the
 * group refuse or spread the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace tb {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields<Toggle>& f) {
  f.Inherit<Selectable>()
      .Add("isOn", &Toggle::is_on_)
      .Add("graphic", &Toggle::graphic)
      .Add("group", &Toggle::group)
      .Add("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Awake() {
  if (Graphic* g = graphic.Get()) g->set_enabled(is_on_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  ToggleGroup* g = group.Get();
  if (!on && g && !g->allowSwitchOff && notify && !g->AnyTogglesOnBut(*this)) return;
  // Stored before the group is told: NotifyToggleOn turns the others off through Set, and their
  // check above passes because AnyTogglesOnBut finds this one on.
  is_on_ = on;
  if (Graphic* gr = graphic.Get()) gr->set_enabled(on);
  if (on && g) g->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  set_isOn(!is_on_);
}

}  // namespace tb
