/*
 * Gives the tab control access to one title: its size, place, colours and text, each setter
 * passing over a part that is not there. The click is handed on with the tab itself as argument,
 * and the choice of the active tab is left to the receiver.
 */
#include "ui/QZPfUITabItem.h"

#include "engine/ui/RectTransform.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUITabItem);

void QZPfUITabItem::Describe(tb::Fields<QZPfUITabItem>& f) {
  f.Add("_imageTabTitleBorder", &QZPfUITabItem::_imageTabTitleBorder)
      .Add("_imageTabTitle", &QZPfUITabItem::_imageTabTitle)
      .Add("_textTitle", &QZPfUITabItem::_textTitle);
  tb::UIActions::Register<QZPfUITabItem>("_OnTitleButtonClicked", &QZPfUITabItem::_OnTitleButtonClicked);
}

tb::RectTransform* QZPfUITabItem::border() const {
  // The cast relies on an image's transform being a RectTransform, as for other interface
  // elements.
  const tb::Image* b = _imageTabTitleBorder.Get();
  return b ? static_cast<tb::RectTransform*>(b->transform()) : nullptr;
}

tb::Vec2 QZPfUITabItem::GetTabTitleSize() const {
  const tb::RectTransform* b = border();
  return b ? b->sizeDelta() : tb::Vec2(0.0f);
}

void QZPfUITabItem::SetTabTitleLocalPosition(float x, float y) {
  // Moves the border, not the tab's own transform, which the control leaves at the pivot's origin.
  if (tb::RectTransform* b = border()) b->set_localPosition(tb::Vec3(x, y, 0.0f));
}

void QZPfUITabItem::SetTitleImageColor(const tb::Color& c) {
  if (tb::Image* i = _imageTabTitle.Get()) i->set_color(c);
}

void QZPfUITabItem::SetTitleTextColor(const tb::Color& c) {
  if (tb::Text* t = _textTitle.Get()) t->set_color(c);
}

void QZPfUITabItem::SetTabText(const std::string& text) { uisupport::SetText(_textTitle.Get(), text); }

void QZPfUITabItem::_OnTitleButtonClicked() {
  // Colours are not touched here; the control repaints the whole row when it gets this call.
  if (OnTabTitleClicked) OnTabTitleClicked(this);
}
