/*
 * Hands icon changes on to the slot's image and registers the click method under a name; without
 * an image, a new sprite is simply dropped.
 */
#include "ui/QZProgressLevelItem.h"

#include "ui/UISupport.h"

REGISTER_COMPONENT(QZProgressLevelItem);

void QZProgressLevelItem::Describe(tb::Fields<QZProgressLevelItem>& f) {
  f.Add("_imageIcon", &QZProgressLevelItem::_imageIcon).Add("_isDummy", &QZProgressLevelItem::_isDummy);
  tb::UIActions::Register<QZProgressLevelItem>("_OnButtonClicked", &QZProgressLevelItem::_OnButtonClicked);
}

void QZProgressLevelItem::SetItemIcon(std::shared_ptr<tb::Sprite> sprite) {
  if (tb::Image* image = _imageIcon.Get()) image->set_sprite(std::move(sprite));
}

void QZProgressLevelItem::ShowItemIcon(bool bShow) { uisupport::SetActive(_imageIcon.Get(), bShow); }
