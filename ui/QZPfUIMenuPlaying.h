// The play scene's heads-up display while a figure is built: the money, gem
// and ticket counters, the income-upgrade and add-block buttons, the booster,
// showroom and shop buttons and the level progress bar. Its buttons raise the
// actions the build task fills; the build task and the messenger's money,
// gem and ticket events (heard only while shown) make it refresh. Setting,
// retry and skip go to the play-scene controller while the mode is Playing.
#pragma once

#include <cstdint>

#include "foundation/DescriptorElement.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/TutorialOverlayBase.h"
#include "ui/QZPfUIMoney.h"
#include "ui/QZPfUIMoneyRate.h"
#include "ui/QZPfUIUpgradeButton.h"
#include "ui/QZProgressLevel.h"
#include "ui/QZUIBoosterButton.h"
#include "ui/QZUIFxButtonWithBadge.h"

class QZBlockPartBase;
class QZLevelMapBase;

class QZPfUIMenuPlaying : public QZPfUIMenuPlayingBase {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshAllUI() override;
  void RefreshUIButtonStatus() override;
  void RefreshUIBoosterButtonStatus() override;
  void RefreshUIPurchaseShopButtonStatus() override;
  void RefreshUIShowroomButtonStatus() override;
  void ShowInventoryButton(bool show) override;

  tb::Vec3 GetPositionAddBlockButton() const override;
  tb::Vec3 GetPositionInventoryButton() const override;
  tb::Vec3 GetPositionUpgradeIncomeButton() const override;
  void ShowEffectButtonClickAddBlockPiece() override;
  void ShowEffectButtonClickUpgradeIncomeLevel() override;

  void SetLevelProgressVisible(bool visible) override;
  void SetLevelProgressItemCount(int count) override;
  int GetLevelProgressItemCount() const override;
  QZProgressLevelItemBase* GetLevelProgressItem(int index) const override;
  void SetLevelProgressItemIcon(int index, SpritePtr sprite) override;
  void ShowLevelProgressItemIcon(int index, bool show) override;
  void SetLevelProgressCustomData(int index, std::any data) override;
  void SetLevelProgressValue(float value, bool progressively) override;
  void SetLevelProgressGemIconVisible(bool visible) override;
  tb::Vec3 GetLevelProgressGemIconPosition(int gemIndex) const override;
  tb::Vec3 GetMoneyIconPosition() const override;
  void ShowMoneyEarningEffect() override;
  void SetLevellInformation(QZLevelMapBase* /*level*/) {}
  void Cleanup() {}

  QZPfUIMoney* UIMoney() const { return _money.Get(); }
  QZPfUIMoney* UIGem() const { return _gem.Get(); }
  QZPfUIMoney* UITicket() const { return _ticket.Get(); }
  QZProgressLevel* progressLevel() const { return _progressLevel.Get(); }
  QZPfUIUpgradeButton* incomeButton() const { return _btnIncomeLevel.Get(); }
  QZPfUIUpgradeButton* addBlockButton() const { return _btnAddBlock.Get(); }
  QZUIBoosterButton* boosterAutoTap() const { return _btnBoosterAutoTap.Get(); }
  QZUIBoosterButton* boosterSpeedUp() const { return _btnBoosterSpeedUp.Get(); }
  QZUIFxButtonWithBadge* showroomButton() const { return _btnShowroom.Get(); }
  QZUIFxButtonWithBadge* shopButton() const { return _btnPurchaseShop.Get(); }

  void _OnButtonSetting();
  void _OnButtonRetry();
  void _OnButtonSkip();
  // Flies a coin burst into the money counter, then announces the balance.
  tb::Routine _CoroutineUpdateMoneyWithEffect(float moneyToAdd);

  static void Describe(tb::Fields<QZPfUIMenuPlaying>& f);

 private:
  void _OnMoneyChanged(float changedMoney);
  void _OnGemChanged();
  void _OnVideoTicketChanged();
  void OnMapChanged(DescriptorElement::QZMapType mapType);
  void _OnWheelCountChanged(QZBlockPartBase* part, std::int32_t count);
  void _OnButtonShowroom();
  void _OnButtonLevelProgressItem(QZProgressLevelItem* item);
  bool _IsPlayingMode() const;

  tb::Handle<tb::Transform> _settingButton;
  tb::Handle<QZProgressLevel> _progressLevel;
  tb::Handle<QZUIFxButtonWithBadge> _btnShowroom;
  tb::Handle<QZPfUIUpgradeButton> _btnIncomeLevel;
  tb::Handle<QZPfUIUpgradeButton> _btnAddBlock;
  tb::Handle<QZUIBoosterButton> _btnBoosterAutoTap;
  tb::Handle<QZUIBoosterButton> _btnBoosterSpeedUp;
  tb::Handle<QZUIFxButtonWithBadge> _btnPurchaseShop;
  tb::Handle<QZPfUIMoney> _money;
  tb::Handle<QZPfUIMoney> _gem;
  tb::Handle<QZPfUIMoney> _ticket;
  tb::Handle<QZPfUIMoneyRate> _moneyRate;
  tb::Handle<TutorialOverlayBase> _tutorialMoreBlock;
};
