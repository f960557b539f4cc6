// What the build task needs of a shop entry, which the interface implements
// (QZPfUIWindowShopButton and its daily-bonus form): the item it sells, by
// which the task picks the trade or the daily bonus.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/DescriptorElement.h"
#include "foundation/GameComponentBase.h"

class QZPfUIWindowShopButtonBase : public GameComponentBase {
 public:
  DescriptorElement::QZShopItem ShopItemType() const { return _shopItemType; }

  static void Describe(tb::Fields<QZPfUIWindowShopButtonBase>& f) {
    f.Add("_shopItemType", &QZPfUIWindowShopButtonBase::_shopItemType);
  }

 protected:
  DescriptorElement::QZShopItem _shopItemType = DescriptorElement::QZShopItem::None;
};
