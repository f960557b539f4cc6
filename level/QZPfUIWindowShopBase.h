// What the build task needs of the pooled shop window (kind 2008), which the
// interface implements (QZPfUIWindowShop): the category it scrolls to, a
// redraw after each trade, and the actions of its entries and exit button.
// The window trades nothing itself. Back in the pool it drops the opener's
// actions and scrolls to the top.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "managers/IObjectPool.h"

class QZPfUIWindowShopBase : public tb::Component, public IObjectPool {
 public:
  // Whole values, never combined as flags.
  static constexpr int QZShopCategoryAll = -1;
  static constexpr int QZShopCategoryGemPack = 2;
  static constexpr int QZShopCategoryVideoTicketPack = 4;
  static constexpr int QZShopCategoryCoinPack = 8;
  static constexpr int QZShopCategoryDailyBonus = 16;

  virtual void ShowShopCategory(int /*items*/) {}
  virtual void RefreshUI() {}

  tb::Callback<QZPfUIWindowShopButtonBase*> OnShopItemClicked;
  tb::Callback<> OnWindowExit;

  void ObjectPopuped() override {}
  void ObjectReturned() override {
    OnShopItemClicked = {};
    OnWindowExit = {};
    ShowShopCategory(QZShopCategoryAll);
  }
  bool IsObjectUsing() override { return false; }
};
