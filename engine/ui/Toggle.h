// An on/off switch: a click flips isOn and raises onValueChanged(isOn); the
// graphic (a check mark) is enabled while on. In a ToggleGroup, turning one
// on turns the others off, and the last one on stays on unless the group
// allows switching off.
#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tb {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return is_on_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  Handle<Graphic> graphic;
  Handle<ToggleGroup> group;
  UIEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& data) override;
  void Awake() override;

  static void Describe(Fields<Toggle>& f);

 private:
  void Set(bool on, bool notify);

  bool is_on_ = false;
};

}  // namespace tb
