// A button that opens a list of options and shows the chosen one. A click
// opens the list: one copy of itemTemplate (an inactive object, usually a
// child) per option, stacked downwards, each showing its option's text in
// its first Text; clicking a copy chooses that option and closes the list;
// clicking the drop-down again closes it. captionText shows the chosen
// option; onValueChanged(index) fires on a real change.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace tb {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  Handle<Text> captionText;
  Handle<SceneObject> itemTemplate;
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  void set_value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return !items_.empty(); }
  // The option copies while open, in option order.
  std::vector<SceneObject*> shownItems() const;

  void OnPointerClick(PointerEventData& data) override;
  void Awake() override;
  void OnDisable() override { Hide(); }

  static void Describe(Fields<Dropdown>& f);

 private:
  void Set(int v, bool notify);

  int value_ = 0;
  std::vector<Handle<SceneObject>> items_;
};

}  // namespace tb
