// The pooled shop window (kind 2008): coin packs and video-ticket packs for
// gems and the shop's daily bonus, in one scrolling list. A pure view: the
// build task opens it, trades on OnShopItemClicked and asks for a redraw.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "level/QZPfUIWindowShopBase.h"
#include "ui/QZPfUIWindowDailyBonusButton.h"

class QZPfUIWindowShop : public QZPfUIWindowShopBase {
 public:
  static constexpr int QZShopCategoryDailyBonus = 16;

  // The list position (1 top, 0 bottom) of a category; any other value is the top.
  static float ScrollPositionOf(int items);

  void ShowShopCategory(int items) override;
  void RefreshUI() override;
  // Back in the pool the list also scrolls back to the top.
  void ObjectReturned() override;

  void Awake() override;
  void OnEnable() override;
  void Start() override { _RefreshUI(); }
  void Update() override;

  bool IsWired() const { return _wired; }
  tb::ScrollView* scrollRect() const { return _scrollRect.Get(); }
  // The six packs in order (coins 1-3, tickets 1-3), then the daily bonus.
  std::vector<QZPfUIWindowShopButton*> Entries() const;
  QZPfUIWindowDailyBonusButton* DailyBonus() const { return _btnDailyBonus.Get(); }
  tb::Button* ExitButton() const { return _btnExit.Get(); }

  // Shows or hides each present root of a list section.
  void _ShowTransforms(const std::vector<tb::Handle<tb::Transform>>& roots, bool bShow);

  static void Describe(tb::Fields<QZPfUIWindowShop>& f);

 private:
  void _RefreshUI();
  void _EnableAll(bool bEnable);
  void _OnButtonShopItemClicked(QZPfUIWindowShopButton* entry);
  void _OnButtonExit();

  tb::Handle<tb::ScrollView> _scrollRect;
  tb::Handle<tb::Button> _btnExit;
  tb::Handle<QZPfUIWindowShopButton> _btnCoinPack1, _btnCoinPack2, _btnCoinPack3;
  tb::Handle<QZPfUIWindowShopButton> _btnVideoTicketPack1, _btnVideoTicketPack2, _btnVideoTicketPack3;
  tb::Handle<QZPfUIWindowDailyBonusButton> _btnDailyBonus;
  std::vector<tb::Handle<tb::Transform>> _vVideoTicket;
  std::vector<tb::Handle<tb::Transform>> _vCoinPack;
  std::vector<tb::Handle<tb::Transform>> _vDailyBonus;
  bool _wired = false;
};
