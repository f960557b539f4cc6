// What the build task needs of the pooled shop window (kind of
// QZPfUIWindowShop), which the interface implements: the category shown,
// a refresh after a purchase, and the actions of its entries and its exit
// button. Back in the pool the opener's actions are dropped.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "managers/IObjectPool.h"

class QZPfUIWindowShopButtonBase;

class QZPfUIWindowShopBase : public tb::Component, public IObjectPool {
 public:
  static constexpr int QZShopCategoryAll = -1;
  static constexpr int QZShopCategoryGemPack = 2;
  static constexpr int QZShopCategoryVideoTicketPack = 4;
  static constexpr int QZShopCategoryCoinPack = 8;

  virtual void ShowShopCategory(int category) { _category = category; }
  virtual void RefreshUI() {}
  int ShopCategory() const { return _category; }

  tb::Callback<QZPfUIWindowShopButtonBase*> OnShopItemClicked;
  tb::Callback<> OnWindowExit;

  void ObjectReturned() override {
    OnShopItemClicked = {};
    OnWindowExit = {};
  }

 private:
  int _category = QZShopCategoryAll;
};
