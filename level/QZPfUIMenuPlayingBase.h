// What the level flow and the build task need of the playing HUD, which the
// interface implements (QZPfUIMenuPlaying): the button actions the build task
// fills, the refreshes it asks for, the level progress bar it drives and the
// positions its effects fly to. Every operation does nothing here (positions
// are the zero vector, counts 0, items none); a button whose action is empty
// does nothing. ControllerUI shows and hides its object by mode.
#pragma once

#include <any>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Euler.h"
#include "engine/render/Sprite.h"
#include "foundation/GameComponentBase.h"

class ControllerGame;

// One item of a level progress bar: where it stands in the interface.
class QZProgressLevelItemBase : public GameComponentBase {
 public:
  virtual tb::Vec3 GetCenterPosition() const;
};

class QZPfUIMenuPlayingBase : public tb::Component {
 public:
  using SpritePtr = std::shared_ptr<tb::Sprite>;

  // Raised by the HUD's buttons; filled by the build task.
  tb::Callback<> OnButtonInventoryClicked;
  tb::Callback<QZProgressLevelItemBase*> OnButtonLevelProgressItem;
  tb::Callback<> OnButtonIncomeByMoney;
  tb::Callback<> OnButtonIncomeByAD;
  tb::Callback<> OnButtonAddBlockByMoney;
  tb::Callback<> OnButtonAddBlockByAD;
  tb::Callback<> OnButtonBoosterAutoTap;
  tb::Callback<> OnButtonBoosterAddAutoTap;
  tb::Callback<> OnButtonBoosterSpeedUp;
  tb::Callback<> OnButtonBoosterAddSpeedUp;
  tb::Callback<> OnButtonPurchaseShop;
  tb::Callback<> OnButtonAddMoney;
  tb::Callback<> OnButtonAddGem;
  tb::Callback<> OnButtonAddVideoTicket;

  // Stores the controller; none is ignored.
  virtual void SetController(ControllerGame* c);
  ControllerGame* Controller() const;

  virtual void RefreshAllUI() {}
  virtual void RefreshUIButtonStatus() {}
  virtual void RefreshUIBoosterButtonStatus() {}
  virtual void RefreshUIPurchaseShopButtonStatus() {}
  virtual void RefreshUIShowroomButtonStatus() {}
  virtual void ShowInventoryButton(bool /*show*/) {}

  virtual tb::Vec3 GetPositionAddBlockButton() const { return tb::Vec3(0.0f); }
  virtual tb::Vec3 GetPositionInventoryButton() const { return tb::Vec3(0.0f); }
  virtual tb::Vec3 GetPositionUpgradeIncomeButton() const { return tb::Vec3(0.0f); }
  virtual void ShowEffectButtonClickAddBlockPiece() {}
  virtual void ShowEffectButtonClickUpgradeIncomeLevel() {}

  // The level progress bar.
  virtual void SetLevelProgressVisible(bool /*visible*/) {}
  virtual void SetLevelProgressItemCount(int /*count*/) {}
  virtual int GetLevelProgressItemCount() const { return 0; }
  virtual QZProgressLevelItemBase* GetLevelProgressItem(int /*index*/) const { return nullptr; }
  virtual void SetLevelProgressItemIcon(int /*index*/, SpritePtr /*sprite*/) {}
  virtual void ShowLevelProgressItemIcon(int /*index*/, bool /*show*/) {}
  virtual void SetLevelProgressCustomData(int /*index*/, std::any /*data*/) {}
  virtual void SetLevelProgressValue(float /*value*/, bool /*progressively*/) {}
  virtual void SetLevelProgressGemIconVisible(bool /*visible*/) {}
  virtual tb::Vec3 GetLevelProgressGemIconPosition(int /*gemIndex*/) const { return tb::Vec3(0.0f); }

  // The gem counter.
  virtual tb::Vec3 GetMoneyIconPosition() const { return tb::Vec3(0.0f); }
  virtual void ShowMoneyEarningEffect() {}

 private:
  tb::Handle<ControllerGame> _controller;
};
