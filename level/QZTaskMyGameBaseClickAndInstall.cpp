#include "level/QZTaskMyGameBaseClickAndInstall.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfSubSetDropPosition.h"
#include "blocks/QZPfSubsetGoal.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/LevelHub.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapMyGame.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZPfUIImageGuideBase.h"
#include "level/QZPfUIMenuPlayResultSuccessBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZPfUIPopupMiddleBonusBase.h"
#include "level/QZPfUIShowOfflineEarningBase.h"
#include "level/QZPfUITutorialDragAndDropBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZPfUITutorialTapBase.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "level/QZPfUIWindowShopBase.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "level/QZStageBase.h"
#include "level/TaskFigureControl.h"
#include "managers/IEffectBurst.h"
#include "managers/IUIEffectCoinCollected.h"
#include "managers/IUIEffectCollectIcon.h"
#include "managers/IUIEffectGainMoney.h"
#include "managers/IUIEffectToastMessage.h"
#include "managers/QZSceneManager.h"

REGISTER_COMPONENT(QZTaskMyGameBaseClickAndInstall);

using Task = QZTaskMyGameBaseClickAndInstall;

namespace {

using RewardMessenger = Messenger<QZRewardElement::QZRewardMainType, QZRewardElement::QZRewardSubType, float>;

// A callback that runs `fn` on the task while the task lives.
template <class... A, class Fn>
tb::Callback<A...> On(Task* task, Fn fn) {
  return tb::Callback<A...>(task, std::move(fn));
}

ArchiveManager* Archive() { return LevelHub::Get(&Managers::Archive); }
ObjectPoolManager* Pool() { return LevelHub::Get(&Managers::ObjectPool); }

void Sound(void (AudioManager::*play)()) {
  if (AudioManager* audio = LevelHub::Get(&Managers::Audio)) (audio->*play)();
}

void Vibrate(void (HapticManager::*play)()) {
  if (HapticManager* haptic = LevelHub::Get(&Managers::Haptic)) (haptic->*play)();
}

void ShowInterstitial() {
  if (ADManagerBase* ad = LevelHub::Get(&Managers::AD)) ad->ShowInterstitial();
}

void BroadcastMoney(const ArchiveItems& items) {
  Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, items.Money());
}

void BroadcastGem() { Messenger<>::Broadcast(GameEvent::EVENT_GEM_CHANGED); }

int VirtualLevelIndex() {
  LevelManager* levels = LevelHub::Get(&Managers::Level);
  return levels ? levels->GetCurrentVirtualLevelIndex() : 0;
}

int TutorialCount(int id) {
  ArchiveManager* archive = Archive();
  return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(id) : 0;
}

void AddTutorialCount(int id) {
  if (ArchiveManager* archive = Archive()) {
    archive->Tutorial().AddTutorialShowCountForTutorialID(id, 1);
    archive->SaveArchiveTutorial();
  }
}

bool TutorialsOff() { return Define::DebugIgnoreTutorial || Define::DebugADVideoCaptureMode; }

// Whole seconds of a booster's time, cut toward zero.
int WholeSeconds(float seconds) { return static_cast<int>(std::trunc(seconds)); }

}  // namespace

void Task::Describe(tb::Fields<Task>& f) {
  f.Inherit<QZTaskBase>().Add("_map", &Task::_map).Add("_rotationSpeed", &Task::_rotationSpeed);
}

// ---------------------------------------------------------------- queries

QZPfBlockBuilderBase* Task::_Builder() const { return _map ? _map->BlockBuilder() : nullptr; }

const Task::PieceGoal* Task::CurrentGoal() const {
  if (!_map || IsFigureComplete()) return nullptr;
  return _map->GetBlockPartGoal();
}

bool Task::IsWaitingForInstall() const { return _installByDragAndDrop && _installByDragAndDrop->GetDragAndDropMode(); }

Task::PartList Task::CopiesToInstall() const {
  return _installByDragAndDrop ? _installByDragAndDrop->GetDragObject() : PartList{};
}

QZBlockPartBase* Task::PlaceOf(const QZBlockPartBase* copy) const {
  if (!copy) return nullptr;
  for (const auto& place : _copyPlaces)
    if (place && place->ID() == copy->ID()) return place.Get();
  return nullptr;
}

tb::Vec3 Task::DropPosition() const {
  if (!_map) return tb::Vec3(0.0f);
  if (QZPfSubSetDropPosition* drop = _map->SubSetDropPosition()) return drop->GetSubSetDropPosition();
  return _map->DropPoint();
}

float Task::PieceCost() const {
  ArchiveManager* archive = Archive();
  if (!archive) return 0.0f;
  return UmbNumberBalancing::CostOfAddBlockPiece(archive->Status().OpenedBlockPartCount,
                                                 _map ? _map->GetTotalBlockPartCount() : 0);
}

float Task::IncomeUpgradeCost() const {
  ArchiveManager* archive = Archive();
  return archive ? UmbNumberBalancing::CostOfUpgradeIncome(archive->Items().UpgradeLevelIncome + 1) : 0.0f;
}

bool Task::CanBuyPiece() const {
  ArchiveManager* archive = Archive();
  if (!archive || !_map || !_map->MergeBoard()) return false;
  const ArchiveStatus& status = archive->Status();
  return status.HasSpaceToAddBlockPiece() && !status.BlockPartCreated && PieceCost() <= archive->Items().Money() &&
         _map->MergeBoard()->GetEmptySlotPosition() >= 0;
}

bool Task::IsFigureComplete() const {
  return GameState::CurrentLevelTotalBlockPartCount > 0 && GameState::GetBlockCompleteness() >= 1.0f;
}

QZPfUIMenuPlayingBase* Task::MenuPlaying() const {
  const QZLevelMapMyGame* level = _parentLevel.Get();
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  const ControllerUI* ui = controller ? controller->UI() : nullptr;
  return ui ? ui->MenuPlaying() : nullptr;
}

// ---------------------------------------------------------------- set-up and phases

void Task::_MyAwake() {
  QZTaskBase::_MyAwake();
  if (!_map) return;
  _inputHandler = GetComponent<QZInputHandlerTap>();
  if (!_inputHandler) return;
  _inputHandler->OnTap = On<tb::Vec3>(this, [this](tb::Vec3 p) { _OnTap(p); });
  _inputHandlerSwipe = GetComponent<QZInputHandlerSwipeLeftRight>();
  if (!_inputHandlerSwipe) return;
  _inputHandlerSwipe->OnSwipe =
      On<bool, float, float>(this, [this](bool touched, float h, float dt) { _OnSwipe(touched, h, dt); });
  _inputHandlerSwipe->SetEnabled(false);
  _installByDragAndDrop = GetComponent<QZInstallByDragAndDrop>();
  if (!_installByDragAndDrop) return;
  _installByDragAndDrop->OnDragInstallComplete = On<bool, QZBlockPartBase*, QZBlockPartBase*>(
      this,
      [this](bool last, QZBlockPartBase* drag, QZBlockPartBase* drop) { _OnDragAndDropComplete(last, drag, drop); });
  _installByDragAndDrop->OnDragBegin = On<>(this, [this] { _OnDragBegin(); });
  _installByDragAndDrop->OnDragEnd = On<>(this, [this] { _OnDragEnd(); });
}

void Task::TaskAwake() {
  const QZStageBase* stage = ParentStage.Get();
  _parentLevel = stage ? dynamic_cast<QZLevelMapMyGame*>(stage->ParentLevel.Get()) : nullptr;
  if (!_parentLevel) return;
  QZPfBlockBuilderBase* builder = _Builder();
  if (builder && builder->IsOverrideDirectionalLight())
    if (ControllerGame* controller = _parentLevel->gameController())
      controller->SetLightRotation(builder->GetOverrideDirectionalLightRotation());
  if (ArchiveManager* archive = Archive(); archive && _map) {
    // A save may claim more steps than this figure has (or fewer than none).
    ArchiveStatus& status = archive->Status();
    status.OpenedBlockPartCount = std::clamp(status.OpenedBlockPartCount, 0, _map->GetTotalBlockPartCount());
    for (int i = 0; i < status.OpenedBlockPartCount; ++i) _map->ShowNextBlockPart(false, true, false);
  }
  _RegisterUIMenuButtonHandler();
  _RegisterGameEvent();
}

tb::Routine Task::CoroutinePrepareTask() {
  co_await QZTaskBase::CoroutinePrepareTask();
  const QZLevelMapMyGame* level = _parentLevel.Get();
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  if (ControllerUI* ui = controller ? controller->UI() : nullptr)
    ui->SetUIMode(ControllerUI::UIMode::Playing, false, 0.0f, tb::Ease::OutBack);
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->SetLevelProgressVisible(true);
  _UpdateUILevelProgressGemIcon();
  ArchiveManager* archive = Archive();
  if (!_map || !archive) co_return;
  _map->Initialize();
  _map->OnBlockPieceMerged = On<>(this, [this] { _OnBlockPieceMerged(); });
  _map->OnBlockPieceTrashCanned = On<>(this, [this] { _OnBlockPieceTrashCanned(); });
  QZPfBlockBuilderBase* builder = _Builder();
  if (builder) builder->SetAnimationSpeed(builder->PlayBlockAnimation ? 5.0f : 0.0f);
  _SetUpUILevelProgress();
  GameState::CurrentLevelTotalBlockPartCount = _map->GetTotalBlockPartCount();
  _UpdateUILevelProgress(GameState::GetBlockCompleteness());
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) {
    menu->RefreshUIShowroomButtonStatus();
    menu->ShowInventoryButton(true);
  }
  ArchiveStatus& status = archive->Status();
  if (builder && !IsFigureComplete())
    _map->SetBlockPartGoal(
        builder->GetNextBlockPartGoal(status.OpenedBlockPartCount, GameState::CurrentLevelTotalBlockPartCount), false);
  // Restore the board; entries that cannot lie on it are dropped.
  if (QZPfMergeBoard* board = _map->MergeBoard()) {
    std::vector<std::int32_t> unusable;
    for (const auto& [position, piece] : status.GetAllRetainedBlockPiece())
      if (!ArchiveStatus::IsBoardPiece(position, piece) || !board->SetBlockPiece(position, piece, false))
        unusable.push_back(position);
    for (std::int32_t position : unusable) status.RemoveBlockPieceFrom(position);
  }
}

tb::Routine Task::CoroutineStartTask() {
  co_await QZTaskBase::CoroutineStartTask();
  _RefreshBlockAnimationSpeed();
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  ArchiveManager* archive = Archive();
  if (!archive) co_return;
  if (IsFigureComplete()) {
    // The last step showed but the level never completed: straight to the finish.
    QZPfBlockBuilderBase* builder = _Builder();
    _completing = true;
    if (builder && builder->CanExecuteFinishAction(false, false)) {
      _map->ShowSuccessEffect();
      builder->ExecuteBlockFinishAction(
          false, On<QZPfBlockBuilderBase*>(this, [this](QZPfBlockBuilderBase* b) { _OnCompleteBlockFinishAction(b); }));
    } else {
      StartRoutine(_CoroutineProcessCompleteLevel(0.0f));
    }
    co_return;
  }
  _EnableAllInput(true);
  if (archive->Status().BlockPartCreated)
    _AddBlockPart(true);
  else
    _TryAddSubSetBlockAutomatically();
  _ProcessOfflineEarning();
  _StampLastActiveTime();
  StartRoutine(_CoroutineCheckTutorial());
}

tb::Routine Task::CoroutineCompleteTask(bool bTaskSuccess) {
  _EnableAllInput(false);
  // The result screen comes next: a mask left over it would take its taps.
  _CloseTutorialMask();
  _Unsubscribe();
  const QZLevelMapMyGame* level = _parentLevel.Get();
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  if (ControllerUI* ui = controller ? controller->UI() : nullptr)
    ui->SetUIMode(ControllerUI::UIMode::None, false, 0.0f, tb::Ease::OutBack);
  co_await QZTaskBase::CoroutineCompleteTask(bTaskSuccess);
}

void Task::CleanupByLevelComplete() {
  QZTaskBase::CleanupByLevelComplete();
  if (_map) _map->Cleanup();
}

void Task::OnApplicationPause(bool paused) {
  if (paused)
    _StampLastActiveTime();
  else if (IsTaskStarted())
    _ProcessOfflineEarning();
}

void Task::OnApplicationQuit() { _StampLastActiveTime(); }

void Task::_StampLastActiveTime() {
  ArchiveManager* archive = Archive();
  ArchiveMapStatus* map = archive ? archive->MapStatus() : nullptr;
  if (!map) return;
  map->SaveLastActiveTimeToNow();
  archive->SaveArchiveMapStatus();
}

// ---------------------------------------------------------------- HUD actions and events

void Task::_RegisterUIMenuButtonHandler() {
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (!menu) return;
  tb::Subscriptions& s = whileAlive();
  s.Set(menu, menu->OnButtonInventoryClicked, On<>(this, [this] { _OnUIMenuInventoryButtonClicked(); }));
  s.Set(
      menu, menu->OnButtonLevelProgressItem,
      On<QZProgressLevelItemBase*>(this, [this](QZProgressLevelItemBase* item) { _OnUIMenuLevelProgressItem(item); }));
  s.Set(menu, menu->OnButtonIncomeByMoney, On<>(this, [this] { _OnUIMenuIncomeByMoney(); }));
  s.Set(menu, menu->OnButtonIncomeByAD, On<>(this, [this] { _OnUIMenuIncomeByAD(); }));
  s.Set(menu, menu->OnButtonAddBlockByMoney, On<>(this, [this] { _OnUIMenuAddBlockByMoney(); }));
  s.Set(menu, menu->OnButtonAddBlockByAD, On<>(this, [this] { _OnUIMenuAddBlockByAD(); }));
  s.Set(menu, menu->OnButtonBoosterAutoTap, On<>(this, [this] { _OnUIMenuBoosterAutoTap(); }));
  s.Set(menu, menu->OnButtonBoosterAddAutoTap, On<>(this, [this] { _OnUIMenuBoosterAddAutoTap(); }));
  s.Set(menu, menu->OnButtonBoosterSpeedUp, On<>(this, [this] { _OnUIMenuBoosterSpeedUp(); }));
  s.Set(menu, menu->OnButtonBoosterAddSpeedUp, On<>(this, [this] { _OnUIMenuBoosterAddSpeedUp(); }));
  s.Set(menu, menu->OnButtonPurchaseShop, On<>(this, [this] { _OnUIMenuPurchaseShop(); }));
  s.Set(menu, menu->OnButtonAddMoney, On<>(this, [this] { _OnUIMenuAddMoney(); }));
  s.Set(menu, menu->OnButtonAddGem, On<>(this, [this] { _OnUIMenuAddGem(); }));
  s.Set(menu, menu->OnButtonAddVideoTicket, On<>(this, [this] { _OnUIMenuAddVideoTicket(); }));
}

void Task::_RegisterGameEvent() {
  if (_gameEventsRegistered) return;
  _gameEventsRegistered = true;
  tb::Subscriptions& s = whileAlive();
  RewardMessenger::Subscribe(s, GameEvent::EVENT_REWARD_TRIGGER, this, &Task::_OnRewardTrigger);
  Messenger<DescriptorElement::QZBlockType>::Subscribe(s, GameEvent::EVENT_FORCE_MAP_CHANGE, this,
                                                       &Task::_OnForceMapChange);
  if (QZPfBlockBuilderBase* builder = _Builder())
    s.Set(builder, builder->OnFireMoneyEvent, On<>(this, [this] { _OnFireMoneyEvent(); }));
}

// Both sets go at once, on every way out of the task; the engine drops them
// too when the task is destroyed.
void Task::_Unsubscribe() {
  whileAlive().Drop();
  _gameEventsRegistered = false;
}

void Task::_EnableAllInput(bool bEnable) {
  TaskFigureControl::EnableAllInput(_inputHandler.Get(), _inputHandlerSwipe.Get(), _map.Get(), bEnable);
}

void Task::_RefreshHUDButtons() {
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIButtonStatus();
}

void Task::_SetUpUILevelProgress() {
  QZPfBlockBuilderBase* builder = _Builder();
  SpriteManager* sprites = LevelHub::Get(&Managers::Sprites);
  const auto icon = builder && sprites ? sprites->SpriteIconOf(builder->BlockType()) : nullptr;
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) {
    menu->SetLevelProgressItemCount(1);
    menu->SetLevelProgressItemIcon(0, icon);
    menu->ShowLevelProgressItemIcon(0, true);
    menu->SetLevelProgressCustomData(0, std::any(0));
    menu->SetLevelProgressValue(0.0f, false);
  }
  const QZLevelMapMyGame* level = _parentLevel.Get();
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  const ControllerUI* ui = controller ? controller->UI() : nullptr;
  if (QZPfUIMenuPlayResultSuccessBase* success = ui ? ui->MenuPlayResultSuccess() : nullptr) {
    success->SetLevelProgressItemCount(1);
    success->SetLevelProgressItemIcon(0, icon);
    success->ShowLevelProgressItemIcon(0, true);
    success->SetLevelProgressCustomData(0, std::any(0));
    success->SetLevelProgressValue(0.0f, false);
  }
}

void Task::_UpdateUILevelProgress(float completeness) {
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying())
    menu->SetLevelProgressValue(std::clamp(completeness, 0.0f, 1.0f), true);
}

void Task::_UpdateUILevelProgressGemIcon() {
  ArchiveManager* archive = Archive();
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (!archive || !menu) return;
  menu->SetLevelProgressGemIconVisible(!archive->Status().IsLevelGemBonusExist(VirtualLevelIndex(), 0));
}

void Task::_OnUIMenuInventoryButtonClicked() {
  _Unsubscribe();
  _StampLastActiveTime();
  QZSceneManager::LoadShowRoom();
}

void Task::_OnUIMenuLevelProgressItem(QZProgressLevelItemBase* /*item*/) {
  if (_uiGuideImage) return;
  ObjectPoolManager* pool = Pool();
  auto* guide = pool ? pool->PopupUIImageGuide<QZPfUIImageGuideBase>(transform()) : nullptr;
  if (!guide) return;
  _uiGuideImage = guide;
  QZPfBlockBuilderBase* builder = _Builder();
  SpriteManager* sprites = LevelHub::Get(&Managers::Sprites);
  if (builder && sprites) guide->SetImage(sprites->SpriteIconOf(builder->BlockType()));
  guide->OnClose = On<>(this, [this] { _ForgetGuideImage(); });
  guide->ShowGuide(true);
}

void Task::_OnUIMenuIncomeByMoney() {
  if (!GameState::ABTestShowInterstitialWithBonus) ShowInterstitial();
  _UpgradeLevelIncome(false);
}

void Task::_OnUIMenuIncomeByAD() { _ShowRewardAD(QZRewardMainType::UpgradeIncomeLevel, QZRewardSubType::None, 0.0f); }

void Task::_OnUIMenuAddBlockByMoney() {
  if (!GameState::ABTestShowInterstitialWithBonus) ShowInterstitial();
  if (ArchiveManager* archive = Archive())
    _AddBlockPiece(static_cast<QZBlockPieceType>(archive->Status().UsableBlockPieceBaseLevel() + 1), false);
}

void Task::_OnUIMenuAddBlockByAD() { _ShowRewardAD(QZRewardMainType::AddBlockPiece, QZRewardSubType::None, 0.0f); }

void Task::_OnUIMenuBoosterAutoTap() { UseBoosterAutoTap(false, Define::BoosterDurationAutoTap); }

void Task::_OnUIMenuBoosterSpeedUp() { UseBoosterSpeedUp(false, Define::BoosterDurationSpeedUp); }

void Task::_OnUIMenuPurchaseShop() { _ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryAll); }
void Task::_OnUIMenuAddMoney() { _ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryCoinPack); }
void Task::_OnUIMenuAddGem() { _ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryGemPack); }
void Task::_OnUIMenuAddVideoTicket() { _ShowWindowShop(QZPfUIWindowShopBase::QZShopCategoryVideoTicketPack); }

// ---------------------------------------------------------------- per frame

void Task::_MyUpdate() {
  const float dt = tb::Time::deltaTime();
  _UpdateForShowroomButtonStatus(dt);
  _UpdateForBooster(dt);
  _Update(dt);
}

void Task::_UpdateForShowroomButtonStatus(float deltaTime) {
  _elapsedForShowroomButtonStatus += deltaTime;
  if (_elapsedForShowroomButtonStatus < 1.0f) return;
  _elapsedForShowroomButtonStatus -= 1.0f;
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (menu) menu->RefreshUIPurchaseShopButtonStatus();
  ArchiveManager* archive = Archive();
  if (!archive) return;
  archive->GalleryIncome().RefreshCurrentGalleryIncome();
  if (!menu) return;
  menu->RefreshUIShowroomButtonStatus();
  const ControllerGame* controller = _parentLevel ? _parentLevel->gameController() : nullptr;
  const ControllerUI* ui = controller ? controller->UI() : nullptr;
  if (ui && archive->GalleryIncome().CanShowClaimNotification() &&
      ui->GetCurrentUIMode() == ControllerUI::UIMode::Playing)
    _ShowTutorialShowRoomIfPossible();
}

// ---------------------------------------------------------------- earning and boosters

bool Task::_IsAutoTapActive() const {
  ArchiveManager* archive = Archive();
  return archive && archive->BoosterStatus().BoosterAutoTapRemainedTime > 0.0f;
}

bool Task::_IsSpeedUpActive() const {
  ArchiveManager* archive = Archive();
  return archive && archive->BoosterStatus().BoosterSpeedUpRemainedTime > 0.0f;
}

void Task::_OnTap(const tb::Vec3& /*position*/) {
  if (!_inputHandler || !_inputHandler->GetEnabled()) return;
  GameState::TimeScaleForCurrentTap = Define::WheelRotationSpeedFast;
  _RefreshBlockAnimationSpeed();
  _elapsedFromLastTap = 0.0f;
  _elapsedFromLastTapForTutorial = 0.0f;
}

void Task::_Update(float deltaTime) {
  if (!IsTaskStarted()) return;
  _elapsedFromLastTap += deltaTime;
  _elapsedFromLastTapForTutorial += deltaTime;
  const bool autoTap = _IsAutoTapActive();
  if (!autoTap && _elapsedFromLastTapForTutorial >= 5.0f) _ShowTutorialTapIfPossible();
  if (_elapsedFromLastTap >= Define::TapDurationForWheelRotation) {
    GameState::TimeScaleForCurrentTap = Define::WheelRotationSpeedNormal;
    _RefreshBlockAnimationSpeed();
  }
  if (autoTap) {
    const float elapsed = _elapsedFromLastTap;
    _OnTap(tb::Vec3(0.0f));
    _elapsedFromLastTap = elapsed;
  }
}

void Task::_RefreshBlockAnimationSpeed() { TaskFigureControl::RefreshBlockAnimationSpeed(_map.Get()); }

void Task::_OnSwipe(bool touched, float horizontal, float deltaTime) {
  if (touched) TaskFigureControl::TurnFigure(_map.Get(), _rotationSpeed, horizontal, deltaTime);
}

void Task::_OnFireMoneyEvent() {
  QZPfBlockBuilderBase* builder = _Builder();
  ArchiveManager* archive = Archive();
  if (!builder || !archive) return;
  const float gain = UmbNumberBalancing::GetAcutalGainMoney();
  if (gain <= 0.0f) return;
  Sound(&AudioManager::PlaySfxMoneyObtained);
  Vibrate(&HapticManager::HapticsMoneyObtained);
  ArchiveItems& items = archive->Items();
  items.SetMoney(items.Money() + gain);
  archive->SaveArchiveItems();
  BroadcastMoney(items);
  ObjectPoolManager* pool = Pool();
  if (auto* effect = pool ? pool->PopupUIEffectGainMoney<IUIEffectGainMoney>(nullptr) : nullptr)
    effect->StartEffect(gain, builder->GetLeverPosition());
}

void Task::_UpgradeLevelIncome(bool bFree) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveItems& items = archive->Items();
  if (items.UpgradeLevelIncome >= Define::MaxUpgradeLevelIncome) return;
  const float cost = UmbNumberBalancing::CostOfUpgradeIncome(items.UpgradeLevelIncome + 1);
  if (!bFree && cost > items.Money()) return;
  // Level and price change together, then one save.
  items.UpgradeLevelIncome += 1;
  if (!bFree) items.SetMoney(items.Money() - cost);
  archive->SaveArchiveItems();
  if (!bFree) BroadcastMoney(items);
  _RefreshHUDButtons();
  Sound(&AudioManager::PlaySfxUpgraded);
  Vibrate(&HapticManager::HapticUpgraded);
}

void Task::UseBoosterAutoTap(bool bFree, float boosterTime) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveItems& items = archive->Items();
  if (!bFree && items.BoosterAutoTap <= 0) return;
  archive->BoosterStatus().BoosterAutoTapRemainedTime += boosterTime;
  archive->SaveArchiveBoosterStatus();
  if (!bFree) {
    items.BoosterAutoTap -= 1;
    archive->SaveArchiveItems();
  }
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
}

void Task::UseBoosterSpeedUp(bool bFree, float boosterTime) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveItems& items = archive->Items();
  if (!bFree && items.BoosterSpeedUp <= 0) return;
  archive->BoosterStatus().BoosterSpeedUpRemainedTime += boosterTime;
  archive->SaveArchiveBoosterStatus();
  if (!bFree) {
    items.BoosterSpeedUp -= 1;
    archive->SaveArchiveItems();
  }
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  _RefreshBlockAnimationSpeed();
}

void Task::_UpdateForBooster(float deltaTime) {
  ArchiveManager* archive = Archive();
  if (!IsTaskStarted() || !archive) return;
  ArchiveBoosterStatus& boosters = archive->BoosterStatus();
  float& autoTap = boosters.BoosterAutoTapRemainedTime;
  float& speedUp = boosters.BoosterSpeedUpRemainedTime;
  const bool autoTapRan = autoTap > 0.0f;
  const bool speedUpRan = speedUp > 0.0f;
  if (!autoTapRan && !speedUpRan) return;
  // A booster's file is written when a whole second passes and when it runs out.
  bool save = false;
  if (autoTapRan) {
    const int before = WholeSeconds(autoTap);
    autoTap = std::max(0.0f, autoTap - deltaTime);
    save = save || WholeSeconds(autoTap) != before || autoTap <= 0.0f;
  }
  if (speedUpRan) {
    const int before = WholeSeconds(speedUp);
    speedUp -= deltaTime;
    if (speedUp <= 0.0f) {
      speedUp = 0.0f;
      _RefreshBlockAnimationSpeed();
    }
    save = save || WholeSeconds(speedUp) != before || speedUp <= 0.0f;
  }
  if (_parentLevel)
    if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  if (save) archive->SaveArchiveBoosterStatus();
}

void Task::_ShowWindowBoosterShop() {
  if (_windowBoosterShop) return;
  ObjectPoolManager* pool = Pool();
  auto* window = pool ? pool->PopupUIWindowBoosterShop<QZPfUIWindowBoosterShopBase>(nullptr) : nullptr;
  if (!window) return;
  _windowBoosterShop = window;
  window->OnButtonBuyBoosterAutoTap = On<>(this, [this] { _PurchaseBoosterAutoTap(false); });
  window->OnButtonBuyBoosterSpeedUp = On<>(this, [this] { _PurchaseBoosterSpeedUp(false); });
  window->OnButtonBuyBoosterDailyBonus = On<QZPfUIWindowShopButtonBase*>(
      this, [this](QZPfUIWindowShopButtonBase* button) { _OnButtonByBoosterDailyBonus(button); });
  window->OnWindowExit = On<>(this, [this] { _windowBoosterShop = nullptr; });
}

namespace {
// One booster bought with gems (or free): stock + 1, price taken, one save.
void PurchaseBooster(std::int32_t& stock, int price, bool bFree) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveItems& items = archive->Items();
  if (!bFree && items.Gem() < price) {
    if (Managers* hub = Managers::Instance()) hub->ShowMessageNotEnough(Define::TextNotEnoughGem);
    return;
  }
  Sound(&AudioManager::PlaySfxJewelRewarded);
  Vibrate(&HapticManager::HapticsJewelRewarded);
  stock += 1;
  if (!bFree) items.SetGem(items.Gem() - price);
  archive->SaveArchiveItems();
  if (!bFree) BroadcastGem();
}
}  // namespace

void Task::_PurchaseBoosterAutoTap(bool bFree) {
  if (ArchiveManager* archive = Archive())
    PurchaseBooster(archive->Items().BoosterAutoTap, UmbNumberBalancing::PriceOfBoosterAutoTap(), bFree);
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  if (QZPfUIWindowBoosterShopBase* window = _windowBoosterShop.Get()) window->RefreshUI();
}

void Task::_PurchaseBoosterSpeedUp(bool bFree) {
  if (ArchiveManager* archive = Archive())
    PurchaseBooster(archive->Items().BoosterSpeedUp, UmbNumberBalancing::PriceOfBoosterSpeedUp(), bFree);
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  if (QZPfUIWindowBoosterShopBase* window = _windowBoosterShop.Get()) window->RefreshUI();
}

void Task::_OnButtonByBoosterDailyBonus(QZPfUIWindowShopButtonBase* button) {
  _HandlePurchaseShopItemDailyBonus(button ? button->ShopItemType() : QZShopItem::BonusDaily, false);
}

// ---------------------------------------------------------------- pieces, collecting, installing

void Task::_AddBlockPiece(QZBlockPieceType type, bool bFree) {
  ArchiveManager* archive = Archive();
  QZPfMergeBoard* board = _map ? _map->MergeBoard() : nullptr;
  if (!archive || !board) return;
  ArchiveStatus& status = archive->Status();
  if (!status.HasSpaceToAddBlockPiece()) return;
  const float cost = PieceCost();
  ArchiveItems& items = archive->Items();
  if (!bFree && cost > items.Money()) return;
  const int position = board->GetEmptySlotPosition();
  if (position < 0 || !board->SetBlockPiece(position, type, true)) return;
  status.SetBlockPieceAt(position, type);
  status.NumberOfBlockPieceCreated += 1;
  archive->SaveArchiveStatus();
  if (!bFree) {
    items.SetMoney(items.Money() - cost);
    archive->SaveArchiveItems();
    BroadcastMoney(items);
  }
  _RefreshSubSetGoalStatus();
  if (TutorialCount(Define::TutorialIDAddBlockPiece) <= 1) AddTutorialCount(Define::TutorialIDAddBlockPiece);
  _TryAddSubSetBlockAutomatically();
  _ShowTutorialMergeIfPossible();
  _RefreshHUDButtons();
}

void Task::_RefreshSubSetGoalStatus() {
  if (_map) _map->RefreshBlockPartGoalStatus();
}

void Task::_TryAddSubSetBlockAutomatically() {
  ArchiveManager* archive = Archive();
  // A complete figure has no next part: its last goal is never collected again.
  if (!archive || !_map || !_installByDragAndDrop || IsFigureComplete()) return;
  if (_installByDragAndDrop->GetDragAndDropMode() || _collecting.Running()) return;
  const PieceGoal* goal = _map->GetBlockPartGoal();
  if (!goal) return;
  auto positions = archive->Status().FindBlockPiecePositions(goal);
  if (!positions || positions->empty()) return;
  // Drag mode at once keeps a second collection out while this one runs.
  _installByDragAndDrop->SetDragAndDropMode(true);
  _collecting = StartRoutine(_CoroutineAddSubSetBlock(std::move(*positions)));
}

tb::Routine Task::_CoroutineAddSubSetBlock(std::vector<std::int32_t> spotsForSubSetBlock) {
  ArchiveManager* archive = Archive();
  QZPfMergeBoard* board = _map ? _map->MergeBoard() : nullptr;
  if (!archive || !board) co_return;
  ArchiveStatus& status = archive->Status();
  for (std::int32_t position : spotsForSubSetBlock) status.SetBlockPieceAt(position, QZBlockPieceType::None);
  archive->SaveArchiveStatus();
  _flyingPieces.clear();
  for (std::int32_t position : spotsForSubSetBlock)
    if (QZPfBlockPiece* piece = board->PopupBlockPiece(position)) _flyingPieces.emplace_back(piece);
  status.BlockPartCreated = true;
  archive->SaveArchiveStatus();
  _RefreshHUDButtons();
  co_await tb::WaitSeconds(kCollectLiftWait);

  const tb::Vec3 target = DropPosition();
  RandomGenerator& random = RandomGenerator::Instance();
  for (const auto& piece : _flyingPieces) {
    if (!piece) continue;
    const float x = random.GetRange(-0.2f, 0.2f);
    const float y = random.GetRange(-0.1f, 0.1f);
    const float z = random.GetRange(-0.2f, 0.2f);
    piece->MoveTo(target + tb::Vec3(x, y, z), kCollectFlyDuration);
  }
  co_await tb::WaitSeconds(0.8f * kCollectFlyDuration);

  _AddBlockPart(true);
  co_await tb::WaitSeconds(0.2f * kCollectFlyDuration + 0.1f);

  ObjectPoolManager* pool = Pool();
  for (const auto& piece : _flyingPieces)
    if (pool && piece) pool->ReturnBlockPiece(piece.Get());
  _flyingPieces.clear();
}

void Task::_AddBlockPart(bool bFree) {
  ArchiveManager* archive = Archive();
  if (!archive || !_map || !_installByDragAndDrop || IsFigureComplete()) return;
  if (!bFree && PieceCost() > archive->Items().Money()) return;
  ArchiveStatus& status = archive->Status();
  _installByDragAndDrop->Cleanup();
  PartList targets;
  const auto copies = _map->CreateNextBlockParts(targets);
  if (!copies || copies->empty()) {
    // Nothing to drag: leave the way open for the next collection rather than stall.
    _installByDragAndDrop->SetDragAndDropMode(false);
    status.BlockPartCreated = false;
    status.IsNextPartReady = false;
    archive->SaveArchiveStatus();
    _RefreshHUDButtons();
    return;
  }
  status.IsNextPartReady = true;
  archive->SaveArchiveStatus();
  _installByDragAndDrop->SetDragAndDropObject(*copies, targets);
  _copyPlaces = targets;
  _map->EnableAnimationEvent(false);
  _ShowTutorialDragAndDropIfPossible(copies->front().Get(), targets.empty() ? nullptr : targets.front().Get());
  status.BlockPartCreated = true;
  archive->SaveArchiveStatus();
  _RefreshHUDButtons();
}

void Task::_OnDragBegin() {
  if (_inputHandlerSwipe) _inputHandlerSwipe->SetEnabled(false);
}

void Task::_OnDragEnd() {
  if (_inputHandlerSwipe) _inputHandlerSwipe->SetEnabled(true);
}

void Task::_OnDragAndDropComplete(bool success, QZBlockPartBase* drag, QZBlockPartBase* drop) {
  if (!success) {
    if (drop) {
      ObjectPoolManager* pool = Pool();
      LevelHub::StartEffectAt(pool ? pool->PopupEffectBlockPartAdded<IEffectBurst>(nullptr) : nullptr,
                              drop->GetEffectMainPosition());
      drop->ShowShakeEffect();
    }
    Sound(&AudioManager::PlaySfxBlockPartAdded);
    Vibrate(&HapticManager::HapticBlockPartAdded);
    return;
  }
  ArchiveManager* archive = Archive();
  if (!archive) return;
  if (_installByDragAndDrop) _installByDragAndDrop->Cleanup();
  QZPfBlockBuilderBase* builder = _Builder();
  if (builder && drag) builder->ShowHint(drag->ID(), false, true);
  if (_tutorialDragAndDropBlock) {
    archive->Tutorial().AddTutorialDragAndInstallShowCount(VirtualLevelIndex(), 1);
    archive->SaveArchiveTutorial();
    _ReturnTutorialDragAndDrop(_tutorialDragAndDropBlock);
  }
  if (builder) builder->EnableAnimationEvent(true);
  ArchiveStatus& status = archive->Status();
  status.IsNextPartReady = false;
  archive->SaveArchiveStatus();
  _ShowNextBlockPart(true, true);
  status.BlockPartCreated = false;
  archive->SaveArchiveStatus();
  _RefreshHUDButtons();
  _TryAddSubSetBlockAutomatically();
  _TryToShowIntermediateBonus();
}

void Task::_OnBlockPieceMerged() {
  _ReturnTutorialDragAndDrop(_tutorialMergeBlockPiece);
  _RefreshSubSetGoalStatus();
  _TryAddSubSetBlockAutomatically();
  _RefreshHUDButtons();
}

void Task::_OnBlockPieceTrashCanned() {
  _RefreshSubSetGoalStatus();
  _RefreshHUDButtons();
}

void Task::_ShowNextBlockPart(bool ignoreEffect, bool showShakeEffect) {
  ArchiveManager* archive = Archive();
  QZPfBlockBuilderBase* builder = _Builder();
  if (!archive || !builder || IsFigureComplete()) return;
  _map->ShowNextBlockPart(false, ignoreEffect, showShakeEffect);
  ArchiveStatus& status = archive->Status();
  status.OpenedBlockPartCount += 1;
  status.WheelRotationCount = 0;
  archive->SaveArchiveStatus();
  _RefreshHUDButtons();
  const float c = GameState::GetBlockCompleteness();
  _UpdateUILevelProgress(c);
  _TryProvideGemBonusInLevel(c);
  if (c < 1.0f) {
    _map->SetBlockPartGoal(
        builder->GetNextBlockPartGoal(status.OpenedBlockPartCount, GameState::CurrentLevelTotalBlockPartCount), true);
    return;
  }
  _completing = true;
  if (builder->CanExecuteFinishAction(false, false)) {
    _map->ShowSuccessEffect();
    builder->ExecuteBlockFinishAction(
        false, On<QZPfBlockBuilderBase*>(this, [this](QZPfBlockBuilderBase* b) { _OnCompleteBlockFinishAction(b); }));
  } else {
    // A figure without a finish action completes at once rather than never.
    StartRoutine(_CoroutineProcessCompleteLevel(0.0f));
  }
}

void Task::_TryProvideGemBonusInLevel(float completeness) {
  ArchiveManager* archive = Archive();
  if (!archive || completeness < 0.5f || Define::DebugIgnoreAdvertisementReward) return;
  const int level = VirtualLevelIndex();
  ArchiveStatus& status = archive->Status();
  if (status.IsLevelGemBonusExist(level, 0)) return;
  status.AddLevelGemBonus(level, 0);
  archive->SaveArchiveStatus();
  ArchiveItems& items = archive->Items();
  items.SetGem(items.Gem() + 1);
  archive->SaveArchiveItems();
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  ObjectPoolManager* pool = Pool();
  if (auto* icon = pool && menu ? pool->PopupUIEffectCollectIcon<IUIEffectCollectIcon>(nullptr) : nullptr) {
    icon->SetPositionInWorld(menu->GetLevelProgressGemIconPosition(0));
    icon->ShowEffect(menu->GetMoneyIconPosition(), 1.5f, On<>(this, [this] {
                       Sound(&AudioManager::PlaySfxJewelRewarded);
                       Vibrate(&HapticManager::HapticsJewelRewarded);
                       if (QZPfUIMenuPlayingBase* hud = MenuPlaying()) hud->ShowMoneyEarningEffect();
                       BroadcastGem();
                     }));
  }
  _UpdateUILevelProgressGemIcon();
}

void Task::_TryToShowIntermediateBonus() {
  ArchiveManager* archive = Archive();
  QZPfBlockBuilderBase* builder = _Builder();
  if (!GameState::ABTestShowInterstitialWithBonus || !archive || !builder) return;
  std::vector<std::int32_t> bonusCounts;
  int index = -1;
  const int total = GameState::CurrentLevelTotalBlockPartCount;
  const float bonus = UmbNumberBalancing::GetIntermediateBlockBonus(
      builder->BlockType(), archive->Status().OpenedBlockPartCount, total, bonusCounts, index);
  if (bonus <= 0.0f) return;
  ObjectPoolManager* pool = Pool();
  auto* popup = pool ? pool->PopupUIPopupMiddleBonus<QZPfUIPopupMiddleBonusBase>(nullptr) : nullptr;
  if (!popup) return;
  popup->set_Money(bonus);
  popup->set_Completeness(GameState::GetBlockCompleteness());
  popup->OnButtonClaim = On<float>(this, [this](float amount) { _OnIntermediateBonusClaimed(amount); });
  popup->SetMiddleBonusInfo(total, bonusCounts, index);
  popup->ShowUI(true, true);
}

void Task::_OnIntermediateBonusClaimed(float bonus) {
  ArchiveManager* archive = Archive();
  if (bonus <= 0.0f || !archive) return;
  ArchiveItems& items = archive->Items();
  items.SetMoney(items.Money() + bonus);
  archive->SaveArchiveItems();
  BroadcastMoney(items);
  ObjectPoolManager* pool = Pool();
  if (auto* coins = pool ? pool->PopupUIEffectCoinCollected<IUIEffectCoinCollected>(nullptr) : nullptr)
    coins->ShowEffect(false, tb::Vec3(0.0f), true, bonus);
  ShowInterstitial();
}

void Task::_OnCompleteBlockFinishAction(QZPfBlockBuilderBase* /*blockBuilder*/) {
  StartRoutine(_CoroutineProcessCompleteLevel(0.0f));
}

tb::Routine Task::_CoroutineProcessCompleteLevel(float delay) {
  _completing = true;
  _EnableAllInput(false);
  ArchiveManager* archive = Archive();
  QZPfBlockBuilderBase* builder = _Builder();
  const auto figure = builder ? builder->BlockType() : DescriptorElement::QZBlockType::None;
  if (archive) {
    archive->Items().AddBlock(figure);
    archive->SaveArchiveItems();
    archive->Status().LastOpenedBlockType = figure;
    archive->SaveArchiveStatus();
    archive->GalleryIncome().AddGalleryIncomeEarningBlock(figure);
    archive->SaveArchiveGalleryIncome();
  }
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  co_await tb::WaitSeconds(1.0f);
  GameState::GameResultBlockType = figure;
  InvokeTaskComplete(0.0f, true, true);
}

void Task::ShowHint(bool /*bFree*/) {
  if (!_inputHandler || !_inputHandler->GetEnabled() || GameState::gameState != GameState::State::Playing) return;
  QZPfBlockBuilderBase* builder = _Builder();
  if (!builder || !IsWaitingForInstall()) return;
  std::vector<int> ids;
  for (const auto& copy : CopiesToInstall())
    if (copy) ids.push_back(copy->ID());
  if (!ids.empty()) builder->ShowHint(ids, true, true);
}

// ---------------------------------------------------------------- rewarded videos and shops

void Task::_OnRewardTrigger(QZRewardMainType main, QZRewardSubType sub, float value) {
  _ShowRewardAD(main, sub, value);
}

namespace {
// Whether the reward would change anything now: otherwise no ticket is spent and no video shown.
bool RewardApplies(QZRewardElement::QZRewardMainType main, float value, const QZPfEnvironmentBase* map) {
  using M = QZRewardElement::QZRewardMainType;
  ArchiveManager* archive = Archive();
  if (!archive) return false;
  switch (main) {
    case M::UpgradeIncomeLevel:
      return archive->Items().UpgradeLevelIncome < Define::MaxUpgradeLevelIncome;
    case M::AddBlockPiece:
      return archive->Status().HasSpaceToAddBlockPiece() && map && map->MergeBoard() &&
             map->MergeBoard()->GetEmptySlotPosition() >= 0;
    case M::BoosterAutoClick:
    case M::BoosterSpeedUp:
    case M::CoinPack:
      return value > 0.0f;
    case M::ThreeGemInResult:
    case M::ThreeGemInShop:
      return true;
    case M::None:
      break;
  }
  return false;
}
}  // namespace

void Task::_ShowRewardAD(QZRewardMainType main, QZRewardSubType sub, float value) {
  ArchiveManager* archive = Archive();
  if (Define::DebugIgnoreAdvertisementReward || !archive || !RewardApplies(main, value, _map.Get())) return;
  ArchiveItems& items = archive->Items();
  if (items.VideoTicket() >= 1) {
    items.SetVideoTicket(items.VideoTicket() - 1);
    archive->SaveArchiveItems();
    Messenger<>::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
    _OnRewardVideoComplete(true, true, main, sub, value);
    return;
  }
  ADManagerBase* ad = LevelHub::Get(&Managers::AD);
  if (ad && ad->IsRewardLoaded()) {
    ad->ShowRewardVideo(
        std::string(to_string(main)), main, sub, value,
        ADManagerBase::RewardCallback(this, [this](bool s, bool c, QZRewardMainType m, QZRewardSubType su, float v) {
          _OnRewardVideoComplete(s, c, m, su, v);
        }));
    return;
  }
  ObjectPoolManager* pool = Pool();
  if (auto* toast = pool ? pool->PopupUIEffectToastMessage<IUIEffectToastMessage>(nullptr) : nullptr) {
    toast->set_FontSize(Define::FontSizeNoAD);
    toast->set_TextColor(tb::Color(1.0f, 0.0f, 0.0f, 1.0f));
    toast->SetPositionToCenter();
    toast->set_Message(std::string(Define::TextMsgFailedToShowVideoAD));
    toast->StartEffect(0.0f);
  }
}

void Task::_OnRewardVideoComplete(bool bSuccess, bool bComplete, QZRewardMainType main, QZRewardSubType /*sub*/,
                                  float value) {
  ArchiveManager* archive = Archive();
  if (!bSuccess || !bComplete || !archive) return;
  ArchiveItems& items = archive->Items();
  switch (main) {
    case QZRewardMainType::UpgradeIncomeLevel:
      _UpgradeLevelIncome(true);
      break;
    case QZRewardMainType::AddBlockPiece:
      _AddBlockPiece(static_cast<QZBlockPieceType>(archive->Status().UsableBlockPieceBaseLevel() + 1), true);
      break;
    case QZRewardMainType::BoosterAutoClick:
      UseBoosterAutoTap(true, value);
      break;
    case QZRewardMainType::BoosterSpeedUp:
      UseBoosterSpeedUp(true, value);
      break;
    case QZRewardMainType::CoinPack:
      if (value > 0.0f) {
        items.SetMoney(items.Money() + value);
        archive->SaveArchiveItems();
        BroadcastMoney(items);
      }
      break;
    case QZRewardMainType::ThreeGemInResult:
    case QZRewardMainType::ThreeGemInShop:
      items.SetGem(items.Gem() + 3);
      archive->SaveArchiveItems();
      BroadcastGem();
      if (QZPfUIWindowBoosterShopBase* window = _windowBoosterShop.Get()) window->RefreshUI();
      break;
    case QZRewardMainType::None:
      break;
  }
}

void Task::_ShowWindowShop(int category) {
  if (_windowShop) return;
  ObjectPoolManager* pool = Pool();
  auto* window = pool ? pool->PopupUIWindowShop<QZPfUIWindowShopBase>(nullptr) : nullptr;
  if (!window) return;
  _windowShop = window;
  window->ShowShopCategory(category);
  window->OnShopItemClicked = On<QZPfUIWindowShopButtonBase*>(
      this, [this](QZPfUIWindowShopButtonBase* button) { _OnPurchaseShopItemClicked(button); });
  window->OnWindowExit = On<>(this, [this] { _windowShop = nullptr; });
}

void Task::_OnPurchaseShopItemClicked(QZPfUIWindowShopButtonBase* button) {
  if (!button) return;
  const QZShopItem item = button->ShopItemType();
  if (DescriptorElement::IsShopItemCoinPack(item))
    _HandlerPurchaseShopItemCoinPack(item);
  else if (DescriptorElement::IsShopItemVideoTicketPack(item))
    _HandlerPurchaseShopItemVideoTicketPack(item);
  else if (item == QZShopItem::BonusDaily)
    _HandlePurchaseShopItemDailyBonus(item, true);
}

namespace {
// A pack bought with gems: false (and the not-enough message) without enough gems.
bool PayGems(ArchiveItems& items, int price) {
  if (items.Gem() < price) {
    if (Managers* hub = Managers::Instance()) hub->ShowMessageNotEnough(Define::TextNotEnoughGem);
    return false;
  }
  Sound(&AudioManager::PlaySfxUpgraded);
  items.SetGem(items.Gem() - price);
  return true;
}
}  // namespace

void Task::_HandlerPurchaseShopItemCoinPack(QZShopItem item) {
  ArchiveManager* archive = Archive();
  int gem = 0;
  int gold = 0;
  if (!archive || !DescriptorElement::GetShopPriceForCoinPack(item, gem, gold)) return;
  ArchiveItems& items = archive->Items();
  if (!PayGems(items, gem)) return;
  items.SetMoney(items.Money() + static_cast<float>(gold));
  archive->SaveArchiveItems();
  BroadcastGem();
  BroadcastMoney(items);
  if (QZPfUIWindowShopBase* window = _windowShop.Get()) window->RefreshUI();
}

void Task::_HandlerPurchaseShopItemVideoTicketPack(QZShopItem item) {
  ArchiveManager* archive = Archive();
  int gem = 0;
  int tickets = 0;
  if (!archive || !DescriptorElement::GetShopPriceForVideoTicket(item, gem, tickets)) return;
  ArchiveItems& items = archive->Items();
  if (!PayGems(items, gem)) return;
  items.SetVideoTicket(items.VideoTicket() + tickets);
  archive->SaveArchiveItems();
  BroadcastGem();
  Messenger<>::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
  if (QZPfUIWindowShopBase* window = _windowShop.Get()) window->RefreshUI();
}

void Task::_HandlePurchaseShopItemDailyBonus(QZShopItem item, bool bonusFromShop) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveStatus& status = archive->Status();
  const tb::DateTime now = tb::DateTime::UtcNow();
  tb::DateTime& next = bonusFromShop ? status.NextDailyBonusTimeInShop : status.NextDailyBonusTimeInBoosterShop;
  if (now < next) {
    _ShowRewardAD(QZRewardMainType::ThreeGemInShop, QZRewardSubType::None, 0.0f);
    return;
  }
  if (item != QZShopItem::BonusDaily) return;
  Sound(&AudioManager::PlaySfxUpgraded);
  ArchiveItems& items = archive->Items();
  items.SetGem(items.Gem() + DescriptorElement::GetRewardOfDailyBonus(item));
  archive->SaveArchiveItems();
  next = now.AddDays(1.0);
  archive->SaveArchiveStatus();
  BroadcastGem();
  if (bonusFromShop)
    if (QZPfUIWindowShopBase* window = _windowShop.Get()) window->RefreshUI();
}

// ---------------------------------------------------------------- offline earnings

bool Task::_ProcessOfflineEarning() {
  if (Define::DebugADVideoCaptureMode) return false;
  ArchiveManager* archive = Archive();
  ArchiveMapStatus* map = archive ? archive->MapStatus() : nullptr;
  if (!map) return false;
  float seconds = map->GetElapsedSecondsFromLastActiveTime();
  if (seconds < Define::MinimumTimeForOfflineIncome) return false;
  const float rate = UmbNumberBalancing::CalculateEarningMoneyRate(false);
  seconds = std::min(seconds, Define::MaximumTimeForOfflineIncome);
  if (seconds * rate < 1.0f) return false;
  if (!_ShowOfflineEarning(seconds, seconds * rate)) return false;
  _StampLastActiveTime();
  return true;
}

QZPfUIShowOfflineEarningBase* Task::_ShowOfflineEarning(float seconds, float money) {
  ObjectPoolManager* pool = Pool();
  auto* window = pool ? pool->PopupUIShowOfflineEarning<QZPfUIShowOfflineEarningBase>(nullptr) : nullptr;
  if (!window) return nullptr;
  window->set_Money(money);
  // The window grants nothing: its collect button pays exactly what it shows.
  tb::Handle<QZPfUIShowOfflineEarningBase> shown = window;
  window->OnButtonClaim = On<>(this, [shown] {
    ArchiveManager* archive = Archive();
    if (!archive || !shown) return;
    ArchiveItems& items = archive->Items();
    items.SetMoney(items.Money() + shown->Money());
    archive->SaveArchiveItems();
    BroadcastMoney(items);
  });
  window->OnButtonExit = On<>(this, [] {});
  window->ShowUI(true, true);
  window->SetProgressTargetTime(seconds, Define::MaximumTimeForOfflineIncome);
  return window;
}

// ---------------------------------------------------------------- tutorials

QZPfUITutorialReverseMaskBase* Task::_CreateTutorialMask() {
  if (_tutorialMask) return nullptr;  // one overlay at a time: masks never stack
  if (IsTaskCompleted()) return nullptr;
  ObjectPoolManager* pool = Pool();
  QZPfUITutorialReverseMaskBase* mask =
      pool ? pool->CreateUITutorialReverseMask<QZPfUITutorialReverseMaskBase>(transform()) : nullptr;
  _tutorialMask = mask;
  return mask;
}

void Task::_CloseTutorialMask() {
  QZPfUITutorialReverseMaskBase* mask = _tutorialMask.Get();
  _tutorialMask = nullptr;
  if (!mask) return;
  mask->object()->SetActive(false);  // off the screen now; gone at a frame's end
  tb::Destroy(mask->object());
}

void Task::_ReturnTutorialDragAndDrop(tb::Handle<QZPfUITutorialDragAndDropBase>& hint) {
  QZPfUITutorialDragAndDropBase* shown = hint.Get();
  hint = nullptr;
  if (ObjectPoolManager* pool = Pool(); pool && shown) pool->ReturnUITutorialDragAndDropBlock(shown);
}

void Task::_ReturnTutorialTap() {
  QZPfUITutorialTapBase* shown = _tutorialTapFast.Get();
  _tutorialTapFast = nullptr;
  if (ObjectPoolManager* pool = Pool(); pool && shown) pool->ReturnUITutorialTapFast(shown);
}

tb::Routine Task::_CoroutineCheckTutorial() {
  co_await tb::WaitSeconds(0.5f);
  while (true) {
    if (!_inputHandler || !_inputHandler->GetEnabled()) co_await tb::WaitSeconds(0.5f);
    if (_ShowTutorialUpgradeIncomeLevel()) co_await tb::WaitSeconds(0.5f);
    if (_ShowTutorialAddBlockPieceIfPossible()) co_await tb::WaitSeconds(0.5f);
    _ShowTutorialTargetImageIfPossible();
    co_await tb::WaitSeconds(0.5f);
  }
}

bool Task::_ShowTutorialTapIfPossible() {
  if (TutorialsOff() || _tutorialTapFast || _IsAutoTapActive()) return false;
  if (TutorialCount(Define::TutorialIDTapFast) > Define::TutorialMaxCountTapFast - 1) return false;
  if (TutorialCount(Define::TutorialIDUpgradeIncomeLevel) <= 0) return false;
  ObjectPoolManager* pool = Pool();
  auto* hint = pool ? pool->PopupUITutorialTapFast<QZPfUITutorialTapBase>(transform()) : nullptr;
  if (!hint) return false;
  _tutorialTapFast = hint;
  hint->onStop = On<>(this, [this] {
    // Returning the hint drops this very action: nothing of it is read after.
    Task* self = this;
    self->_elapsedFromLastTapForTutorial = 0.0f;
    self->_ReturnTutorialTap();
  });
  hint->StartTutorial();
  AddTutorialCount(Define::TutorialIDTapFast);
  return true;
}

bool Task::_ShowTutorialUpgradeIncomeLevel() {
  ArchiveManager* archive = Archive();
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (TutorialsOff() || !archive || !menu) return false;
  if (TutorialCount(Define::TutorialIDUpgradeIncomeLevel) != 0) return false;
  if (archive->Tutorial().GetTutorialDragAndInstallShowCount(0) <= 0) return false;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(menu->GetPositionUpgradeIncomeButton());
  mask->SetTutorialDescription(std::string(Define::TextTutorialFreeUpgradeIncomeLevel));
  mask->OnTutorialButtonClicked = On<>(this, [this] {
    _UpgradeLevelIncome(true);
    Sound(&AudioManager::PlaySfxButtonClick);
    if (QZPfUIMenuPlayingBase* hud = MenuPlaying()) hud->ShowEffectButtonClickUpgradeIncomeLevel();
  });
  mask->StartEffect();
  AddTutorialCount(Define::TutorialIDUpgradeIncomeLevel);
  return true;
}

bool Task::_ShowTutorialAddBlockPieceIfPossible() {
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (TutorialsOff() || !menu || _uiGuideImage) return false;
  if (TutorialCount(Define::TutorialIDAddBlockPiece) > 1 || TutorialCount(Define::TutorialIDUIGuide) <= 0) return false;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(menu->GetPositionAddBlockButton());
  mask->OnTutorialButtonClicked = On<>(this, [this] {
    if (ArchiveManager* archive = Archive())
      _AddBlockPiece(static_cast<QZBlockPieceType>(archive->Status().UsableBlockPieceBaseLevel() + 1), false);
    Sound(&AudioManager::PlaySfxButtonClick);
    if (QZPfUIMenuPlayingBase* hud = MenuPlaying()) hud->ShowEffectButtonClickAddBlockPiece();
  });
  mask->StartEffect();
  return true;
}

bool Task::_ShowTutorialTargetImageIfPossible() {
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (TutorialsOff() || !menu || TutorialCount(Define::TutorialIDUIGuide) != 0) return false;
  QZProgressLevelItemBase* item = menu->GetLevelProgressItem(menu->GetLevelProgressItemCount() - 1);
  // Without a slot to point at there is nothing to mask.
  if (!item) return true;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(item->GetCenterPosition());
  mask->OnTutorialButtonClicked = On<>(this, [this] {
    Sound(&AudioManager::PlaySfxButtonClick);
    QZPfUIMenuPlayingBase* hud = MenuPlaying();
    QZProgressLevelItemBase* slot = hud ? hud->GetLevelProgressItem(hud->GetLevelProgressItemCount() - 1) : nullptr;
    if (!slot) return;
    AddTutorialCount(Define::TutorialIDUIGuide);
    _OnUIMenuLevelProgressItem(slot);
  });
  mask->StartEffect();
  return true;
}

bool Task::_ShowTutorialShowRoomIfPossible() {
  ArchiveManager* archive = Archive();
  QZPfUIMenuPlayingBase* menu = MenuPlaying();
  if (TutorialsOff() || !archive || !menu) return false;
  if (TutorialCount(Define::TutorialIDShowRoomButton) != 0 || TutorialCount(Define::TutorialIDShowRoomIncomeClaim) != 0)
    return false;
  if (archive->Items().GetRetainedBlockCount() <= 0) return false;
  QZPfUITutorialReverseMaskBase* mask = _CreateTutorialMask();
  if (!mask) return false;
  mask->SetUnmaskPositionInCanvas(menu->GetPositionInventoryButton());
  mask->SetHandReverse(true);
  mask->OnTutorialButtonClicked = On<>(this, [this] { _OnUIMenuInventoryButtonClicked(); });
  mask->StartEffect();
  AddTutorialCount(Define::TutorialIDShowRoomButton);
  return true;
}

bool Task::_ShowTutorialMergeIfPossible() {
  ArchiveManager* archive = Archive();
  if (TutorialsOff() || !archive || !_map || _tutorialMergeBlockPiece) return false;
  const int level = VirtualLevelIndex();
  if (archive->Tutorial().GetTutorialMergeShowCount(level) != 0) return false;
  QZPfSubsetGoal* goal = _map->BlockPartGoal();
  QZPfMergeBoard* board = _map->MergeBoard();
  if (!goal || !board) return false;
  // Two pieces of the level below the lowest wanted level above 1.
  const int lowest = static_cast<int>(goal->GetLowestTypeToMerge());
  if (lowest <= 1) return false;
  QZPfBlockPiece* from = nullptr;
  QZPfBlockPiece* to = nullptr;
  if (!board->GetMergeBlockPiecePair(static_cast<QZBlockPieceType>(lowest), from, to) || !from || !to) return false;
  ObjectPoolManager* pool = Pool();
  auto* hint = pool ? pool->PopupUITutorialDragAndDropBlock<QZPfUITutorialDragAndDropBase>(transform()) : nullptr;
  if (!hint) return false;
  _tutorialMergeBlockPiece = hint;
  hint->StartTutorial(from->transform(), to->transform(), 0.3f);
  archive->Tutorial().AddTutorialMergeShowCouint(level, 1);
  archive->SaveArchiveTutorial();
  return true;
}

void Task::_ShowTutorialDragAndDropIfPossible(QZBlockPartBase* drag, QZBlockPartBase* drop) {
  ArchiveManager* archive = Archive();
  if (TutorialsOff() || !archive || !drag || !drop || _tutorialDragAndDropBlock) return;
  if (archive->Tutorial().GetTutorialDragAndInstallShowCount(VirtualLevelIndex()) != 0) return;
  ObjectPoolManager* pool = Pool();
  auto* hint = pool ? pool->PopupUITutorialDragAndDropBlock<QZPfUITutorialDragAndDropBase>(transform()) : nullptr;
  if (!hint) return;
  _tutorialDragAndDropBlock = hint;
  hint->StartTutorial(drag->transform(), drop->transform(), 1.0f);
}
