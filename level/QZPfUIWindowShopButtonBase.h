// What the build task needs of one entry of the shop windows, which the
// interface implements (QZPfUIWindowShopButton): the item it sells.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/DescriptorElement.h"

class QZPfUIWindowShopButtonBase : public tb::Component {
 public:
  using QZShopItem = DescriptorElement::QZShopItem;

  QZShopItem ShopItemType() const { return _shopItemType; }
  void set_ShopItemType(QZShopItem item) { _shopItemType = item; }

  static void Describe(tb::Fields<QZPfUIWindowShopButtonBase>& f) {
    f.Add("_shopItemType", &QZPfUIWindowShopButtonBase::_shopItemType);
  }

 protected:
  QZShopItem _shopItemType = QZShopItem::None;
};
