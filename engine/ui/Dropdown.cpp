/*
 * Keeps a chosen index within the options and shows them as a list of template copies. Show fills
 * items_ with one handle per copy, and that list being non-empty is what counts as open, so Show
 * and Hide need no separate flag. Each copy's button leads back through set_value to Set, which
 * updates the caption before it notifies.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace tb {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields<Dropdown>& f) {
  f.Inherit<Selectable>()
      .Add("options", &Dropdown::options)
      .Add("value", &Dropdown::value_)
      .Add("captionText", &Dropdown::captionText)
      .Add("itemTemplate", &Dropdown::itemTemplate)
      .Add("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::Awake() {
  if (SceneObject* t = itemTemplate.Get()) t->SetActive(false);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.Get())
    caption->set_text(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string());
}

void Dropdown::Set(int v, bool notify) {
  // With three options, 5 becomes 2 and -1 becomes 0; an empty list gives 0, which
  // RefreshShownValue shows as an empty caption.
  v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  const bool changed = v != value_;
  value_ = v;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Dropdown::Show() {
  SceneObject* source = itemTemplate.Get();
  if (isExpanded() || !source || !isActiveAndEnabled()) return;
  SceneObject* parent = source->parent() ? source->parent() : object();
  const auto* source_rect = ComponentCasts::Cast<RectTransform>(source->transform());
  // Without a RectTransform the step is 0, so the copies are not spread out. With a height of 40,
  // option 2 lands 80 below the template's position.
  const float step = source_rect ? source_rect->rect().height : 0;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    SceneObject* item = Engine::Current().Instantiate(*source, parent);
    if (auto* rt = ComponentCasts::Cast<RectTransform>(item->transform()))
      rt->set_anchoredPosition(rt->anchoredPosition() - Vec2(0, step * static_cast<float>(i)));
    if (Text* label = item->GetComponentInChildren<Text>(true)) label->set_text(options[i]);
    Button* button = item->GetComponent<Button>();
    if (!button) button = item->AddComponent<Button>();
    // Captures i by value, since the loop variable is gone by the time of the click. The value
    // changes first, so onValueChanged listeners still find the list open.
    button->onClick.AddListener({this, [this, i] {
                                   set_value(i);
                                   Hide();
                                 }});
    item->SetActive(true);
    items_.emplace_back(item);
  }
}

void Dropdown::Hide() {
  for (const Handle<SceneObject>& item : items_)
    if (SceneObject* o = item.Get()) Engine::Current().Destroy(o);
  items_.clear();
}

std::vector<SceneObject*> Dropdown::shownItems() const {
  std::vector<SceneObject*> out;
  for (const Handle<SceneObject>& item : items_)
    if (SceneObject* o = item.Get(); o && !o->destroyQueued()) out.push_back(o);
  return out;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  if (isExpanded())
    Hide();
  else
    Show();
}

}  // namespace tb
