// What the build task needs of the pooled booster shop (kind 2009), which the
// interface implements (QZPfUIWindowBoosterShop): a redraw after a purchase
// and the actions of its two buy buttons, its daily-bonus entry and its exit.
// Back in the pool it drops all four actions.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "managers/IObjectPool.h"

class QZPfUIWindowBoosterShopBase : public tb::Component, public IObjectPool {
 public:
  virtual void RefreshUI() {}

  tb::Callback<> OnButtonBuyBoosterAutoTap;
  tb::Callback<> OnButtonBuyBoosterSpeedUp;
  tb::Callback<QZPfUIWindowShopButtonBase*> OnButtonBuyBoosterDailyBonus;
  tb::Callback<> OnWindowExit;

  void ObjectPopuped() override {}
  void ObjectReturned() override {
    OnButtonBuyBoosterAutoTap = {};
    OnButtonBuyBoosterSpeedUp = {};
    OnButtonBuyBoosterDailyBonus = {};
    OnWindowExit = {};
  }
  bool IsObjectUsing() override { return false; }
};
