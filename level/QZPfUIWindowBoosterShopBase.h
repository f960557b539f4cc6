// What the build task needs of the pooled booster shop window, which the
// interface implements (QZPfUIWindowBoosterShop): a refresh after a purchase
// and the actions of its two buy buttons, its daily-bonus entry and its exit.
// Back in the pool the opener's actions are dropped.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "managers/IObjectPool.h"

class QZPfUIWindowShopButtonBase;

class QZPfUIWindowBoosterShopBase : public tb::Component, public IObjectPool {
 public:
  virtual void RefreshUI() {}

  tb::Callback<> OnButtonBuyBoosterAutoTap;
  tb::Callback<> OnButtonBuyBoosterSpeedUp;
  tb::Callback<QZPfUIWindowShopButtonBase*> OnButtonBuyBoosterDailyBonus;
  tb::Callback<> OnWindowExit;

  void ObjectReturned() override {
    OnButtonBuyBoosterAutoTap = {};
    OnButtonBuyBoosterSpeedUp = {};
    OnButtonBuyBoosterDailyBonus = {};
    OnWindowExit = {};
  }
};
