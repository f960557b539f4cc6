/*
 * Connects the playing menu with the rest of the build task. Button presses arrive here and are
 * mostly handed on to the earning, piece and reward helpers, which do their own checks of price
 * and stock; in the other direction, progress, icons and button states are pushed to the menu. The
 * menu is looked up anew for each use and may be missing, in which case the menu updates are
 * skipped. The buttons do nothing through this class until _RegisterUIMenuButtonHandler has run
 * with a menu present.
 */
#include "level/BuildTaskHud.h"

#include <algorithm>
#include <any>

#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "level/BuildTaskShared.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/LevelHub.h"
#include "level/QZLevelMapMyGame.h"
#include "level/QZPfUIMenuPlayResultSuccessBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZPfUIWindowShopBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "managers/QZSceneManager.h"

using namespace buildtask;
using Reward = QZRewardElement::QZRewardMainType;
using RewardSub = QZRewardElement::QZRewardSubType;

namespace {
const ControllerUI* UIOf(const QZLevelMapMyGame* level) {
  // The chain from level to controller to UI may end at any link, and the result is then null.
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  return controller ? controller->UI() : nullptr;
}
}  // namespace

QZPfUIMenuPlayingBase* BuildTaskHud::MenuPlaying() const {
  const ControllerUI* ui = UIOf(_task.ParentLevel());
  return ui ? ui->MenuPlaying() : nullptr;
}

void BuildTaskHud::_RegisterUIMenuButtonHandler() {
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  // Nothing is registered without a menu and there is no later retry here, so the call has to come
  // after the menu exists.
  if (!menu) return;
  tb::Subscriptions& s = _task.whileAlive();
  tb::Object* owner = &_task;
  s.Set(menu, menu->OnButtonInventoryClicked, On<>(owner, [this] { _OnUIMenuInventoryButtonClicked(); }));
  s.Set(
      menu, menu->OnButtonLevelProgressItem,
      On<QZProgressLevelItemBase*>(owner, [this](QZProgressLevelItemBase* item) { _OnUIMenuLevelProgressItem(item); }));
  s.Set(menu, menu->OnButtonIncomeByMoney, On<>(owner, [this] { _OnUIMenuIncomeByMoney(); }));
  s.Set(menu, menu->OnButtonIncomeByAD, On<>(owner, [this] { _OnUIMenuIncomeByAD(); }));
  s.Set(menu, menu->OnButtonAddBlockByMoney, On<>(owner, [this] { _OnUIMenuAddBlockByMoney(); }));
  s.Set(menu, menu->OnButtonAddBlockByAD, On<>(owner, [this] { _OnUIMenuAddBlockByAD(); }));
  s.Set(menu, menu->OnButtonBoosterAutoTap, On<>(owner, [this] { _OnUIMenuBoosterAutoTap(); }));
  s.Set(menu, menu->OnButtonBoosterAddAutoTap, On<>(owner, [this] { _OnUIMenuBoosterAddAutoTap(); }));
  s.Set(menu, menu->OnButtonBoosterSpeedUp, On<>(owner, [this] { _OnUIMenuBoosterSpeedUp(); }));
  s.Set(menu, menu->OnButtonBoosterAddSpeedUp, On<>(owner, [this] { _OnUIMenuBoosterAddSpeedUp(); }));
  s.Set(menu, menu->OnButtonPurchaseShop, On<>(owner, [this] { _OnUIMenuPurchaseShop(); }));
  s.Set(menu, menu->OnButtonAddMoney, On<>(owner, [this] { _OnUIMenuAddMoney(); }));
  s.Set(menu, menu->OnButtonAddGem, On<>(owner, [this] { _OnUIMenuAddGem(); }));
  s.Set(menu, menu->OnButtonAddVideoTicket, On<>(owner, [this] { _OnUIMenuAddVideoTicket(); }));
}

void BuildTaskHud::_RefreshHUDButtons() {
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIButtonStatus();
}

void BuildTaskHud::_SetUpUILevelProgress() {
  QZPfBlockBuilderBase* builder = _task.Builder();
  SpriteManager* sprites = LevelHub::Get(&Managers::Sprites);
  const auto icon = builder && sprites ? sprites->SpriteIconOf(builder->BlockType()) : nullptr;
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) {
    // The bar has a single item, and the count is set before index 0 is touched. The icon may be
    // null when the builder or the sprites are missing, and it is passed on as it is.
    menu->SetLevelProgressItemCount(1);
    menu->SetLevelProgressItemIcon(0, icon);
    menu->ShowLevelProgressItemIcon(0, true);
    // The std::any holds an int, so a reader must cast to exactly int; std::any does no numeric
    // conversion.
    menu->SetLevelProgressCustomData(0, std::any(0));
    menu->SetLevelProgressValue(0.0f, false);
  }
  const ControllerUI* ui = UIOf(_task.ParentLevel());
  // The success screen gets the same starting setup, but _UpdateUILevelProgress moves only the bar
  // of the playing menu.
  if (QZPfUIMenuPlayResultSuccessBase* success = ui ? ui->MenuPlayResultSuccess() : nullptr) {
    success->SetLevelProgressItemCount(1);
    success->SetLevelProgressItemIcon(0, icon);
    success->ShowLevelProgressItemIcon(0, true);
    success->SetLevelProgressCustomData(0, std::any(0));
    success->SetLevelProgressValue(0.0f, false);
  }
}

void BuildTaskHud::_UpdateUILevelProgress(float completeness) {
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying())
    menu->SetLevelProgressValue(std::clamp(completeness, 0.0f, 1.0f), true);
}

void BuildTaskHud::_UpdateUILevelProgressGemIcon() {
  ArchiveManager* archive = Archive();
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (!archive || !menu) return;
  // The icon stays visible as long as no gem bonus is recorded for this virtual level at index 0.
  menu->SetLevelProgressGemIconVisible(!archive->Status().IsLevelGemBonusExist(VirtualLevelIndex(), 0));
}

void BuildTaskHud::_UpdateForShowroomButtonStatus(float deltaTime) {
  _elapsedForShowroomButtonStatus += deltaTime;
  if (_elapsedForShowroomButtonStatus < 1.0f) return;
  // Subtracting 1 instead of resetting keeps the remainder: 0.99 plus a frame of 0.03 refreshes
  // and leaves 0.02. After a frame of 3.5 seconds, 2.5 remain, so the next two frames refresh as
  // well.
  _elapsedForShowroomButtonStatus -= 1.0f;
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (menu) menu->RefreshUIPurchaseShopButtonStatus();
  ArchiveManager* archive = Archive();
  if (!archive) return;
  // The gallery income is brought up to date even without a menu, and before
  // CanShowClaimNotification below is asked.
  archive->GalleryIncome().RefreshCurrentGalleryIncome();
  if (!menu) return;
  menu->RefreshUIShowroomButtonStatus();
  const ControllerUI* ui = UIOf(_task.ParentLevel());
  // The showroom tutorial is held back unless the UI is in Playing mode, so it does not appear
  // over another screen.
  if (ui && archive->GalleryIncome().CanShowClaimNotification() &&
      ui->GetCurrentUIMode() == ControllerUI::UIMode::Playing)
    _task.Tutorials()._ShowTutorialShowRoomIfPossible();
}

void BuildTaskHud::_OnUIMenuInventoryButtonClicked() {
  // Leaving for the showroom: the time is stamped and saved before the scene load is requested, so
  // the absence counts from this moment.
  _task._Unsubscribe();
  _task.Earning()._StampLastActiveTime();
  QZSceneManager::LoadShowRoom();
}

void BuildTaskHud::_OnUIMenuLevelProgressItem(QZProgressLevelItemBase* /*item*/) {
  // A second press while the guide is open does nothing; OnClose clears the handle and allows the
  // next one.
  if (_uiGuideImage) return;
  ObjectPoolManager* pool = Pool();
  auto* guide = pool ? pool->PopupUIImageGuide<QZPfUIImageGuideBase>(_task.transform()) : nullptr;
  if (!guide) return;
  _uiGuideImage = guide;
  QZPfBlockBuilderBase* builder = _task.Builder();
  SpriteManager* sprites = LevelHub::Get(&Managers::Sprites);
  if (builder && sprites) guide->SetImage(sprites->SpriteIconOf(builder->BlockType()));
  guide->OnClose = On<>(&_task, [this] { _uiGuideImage = nullptr; });
  guide->ShowGuide(true);
}

void BuildTaskHud::_OnUIMenuIncomeByMoney() {
  // With the flag off, the interstitial is requested before the upgrade. The cap and the price are
  // checked inside _UpgradeLevelIncome, not here.
  if (!GameState::ABTestShowInterstitialWithBonus) ShowInterstitial();
  _task.Earning()._UpgradeLevelIncome(false);
}

void BuildTaskHud::_OnUIMenuIncomeByAD() {
  // Nothing is granted here; the reward type tells the rewards helper what the video is for.
  _task.Rewards()._ShowRewardAD(Reward::UpgradeIncomeLevel, RewardSub::None, 0.0f);
}

void BuildTaskHud::_OnUIMenuAddBlockByMoney() {
  if (!GameState::ABTestShowInterstitialWithBonus) ShowInterstitial();
  // The false makes this a paid purchase, for which _AddBlockPiece tests space and money.
  _task.Pieces()._AddNextBlockPiece(false);
}

void BuildTaskHud::_OnUIMenuAddBlockByAD() {
  _task.Rewards()._ShowRewardAD(Reward::AddBlockPiece, RewardSub::None, 0.0f);
}

void BuildTaskHud::_OnUIMenuBoosterAutoTap() {
  // The false takes one booster from the stock; with an empty stock the press has no effect.
  // Buying goes through the add button, which opens the same shop window for both boosters.
  _task.Earning().UseBoosterAutoTap(false, Define::BoosterDurationAutoTap);
}
void BuildTaskHud::_OnUIMenuBoosterAddAutoTap() { _task.Earning()._ShowWindowBoosterShop(); }
void BuildTaskHud::_OnUIMenuBoosterSpeedUp() {
  _task.Earning().UseBoosterSpeedUp(false, Define::BoosterDurationSpeedUp);
}
void BuildTaskHud::_OnUIMenuBoosterAddSpeedUp() { _task.Earning()._ShowWindowBoosterShop(); }
// The shop buttons differ only in the category the window is asked for.
void BuildTaskHud::_OnUIMenuPurchaseShop() { _task.Rewards()._ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryAll); }
void BuildTaskHud::_OnUIMenuAddMoney() {
  _task.Rewards()._ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryCoinPack);
}
void BuildTaskHud::_OnUIMenuAddGem() { _task.Rewards()._ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryGemPack); }
void BuildTaskHud::_OnUIMenuAddVideoTicket() {
  _task.Rewards()._ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryVideoTicketPack);
}
