/*
 * A row joins two independent states: SetItemData replaces entry, index and icon, while
 * set_Selected alone changes the selection mark. A click is passed on with the row itself and its
 * current index, and the listener decides what gets selected.
 */
#include "ui/QZPfUIInventorySelectorCustomItem.h"

#include "managers/Managers.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIInventorySelectorCustomItem);

void QZPfUIInventorySelectorCustomItem::Describe(tb::Fields<QZPfUIInventorySelectorCustomItem>& f) {
  using I = QZPfUIInventorySelectorCustomItem;
  f.Add("_imageIcon", &I::_imageIcon).Add("_imageSelection", &I::_imageSelection);
  tb::UIActions::Register<I>("_OnButtonClicked", &I::_OnButtonClicked);
}

void QZPfUIInventorySelectorCustomItem::Awake() {
  // The starting state is drawn here because set_Selected(false) on a fresh row returns early and
  // would leave the image as it was set up.
  if (_imageIcon && _imageSelection) _UpdateUISelection();
}

void QZPfUIInventorySelectorCustomItem::set_Selected(bool selected) {
  if (_selected == selected) return;
  _selected = selected;
  _UpdateUISelection();
}

void QZPfUIInventorySelectorCustomItem::_UpdateUISelection() { uisupport::SetActive(_imageSelection.Get(), _selected); }

void QZPfUIInventorySelectorCustomItem::SetItemData(QZSelectorType selectorType, int index) {
  _selectorType = selectorType;
  _itemIndex = index;
  Managers* hub = Managers::Instance();
  SpriteManager* sprites = hub ? hub->Sprites() : nullptr;
  if (tb::Image* icon = _imageIcon.Get()) icon->set_sprite(sprites ? sprites->SpriteIconOf(selectorType) : nullptr);
}

void QZPfUIInventorySelectorCustomItem::_OnButtonClicked() {
  uisupport::PlayClick();
  if (OnItemButtonClicked) OnItemButtonClicked(this, _itemIndex);
}
