/*
 * Shows the block types as a carousel of three recycled items over a sliding backdrop, and pays
 * out the gallery's income. Awake wires the buttons and input, Start builds the items and opens at
 * the last opened type, and Update ends the tap speed-up and refreshes the income. A navigation
 * step tweens everything by one slot and rotates the three item handles at once; _pendingMove
 * blocks further steps until _OnMoveComplete tidies up. Income is claimed through a window opened
 * by the gauge button or by a check shortly after Start, and the claim moves the total into the
 * player's money.
 */
#include "level/ControllerShowRoom.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbGlobal.h"
#include "level/LevelHub.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZPfShowroomBlockItem.h"
#include "level/QZPfUIMoneyBase.h"
#include "level/QZPfUIProgressBarExBase.h"
#include "level/QZPfUIShowOfflineEarningBase.h"
#include "level/QZPfUISimpleButtonBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "managers/IUIEffectCoinCollected.h"
#include "managers/PrefabCreator.h"
#include "managers/QZSceneManager.h"

REGISTER_COMPONENT(ControllerShowRoom);

// The item width and the move ease are not marked required, so a template may leave them out.
void ControllerShowRoom::Describe(tb::Fields<ControllerShowRoom>& f) {
  f.Add("_uiMoney", &ControllerShowRoom::_uiMoney)
      .Required()
      .Add("_galleryIncome", &ControllerShowRoom::_galleryIncome)
      .Required()
      .Add("_buttonGalleryIncome", &ControllerShowRoom::_buttonGalleryIncome)
      .Required()
      .Add("_btnBack", &ControllerShowRoom::_btnBack)
      .Required()
      .Add("_textBlockIndex", &ControllerShowRoom::_textBlockIndex)
      .Required()
      .Add("_btnNavPrev", &ControllerShowRoom::_btnNavPrev)
      .Required()
      .Add("_btnNavNext", &ControllerShowRoom::_btnNavNext)
      .Required()
      .Add("_parentForBlock", &ControllerShowRoom::_parentForBlock)
      .Required()
      .Add("_mapEnvironment", &ControllerShowRoom::_mapEnvironment)
      .Required()
      .Add("_itemCommingSoon", &ControllerShowRoom::_itemCommingSoon)
      .Required()
      .Add("_prefabShowRoomItem", &ControllerShowRoom::_prefabShowRoomItem)
      .Required()
      .Add("_widthShowroomItem", &ControllerShowRoom::_widthShowroomItem)
      .Add("_moveEase", &ControllerShowRoom::_moveEase);
}

namespace {

// A button action that dies with the controller.
tb::Callback<> Bound(ControllerShowRoom* owner, void (ControllerShowRoom::*action)()) {
  return tb::Callback<>(owner, [owner, action] { (owner->*action)(); });
}

}  // namespace

// Wires in stages and returns at the first thing missing, which leaves _setUp false and so keeps
// Start and Update from doing anything.
void ControllerShowRoom::Awake() {
  const std::string where = "ControllerShowRoom on " + object()->name() + ": ";
  // The required references were reported when the template loaded.
  if (!_uiMoney) return;
  if (!_galleryIncome) return;
  if (!_buttonGalleryIncome) return;
  _buttonGalleryIncome->OnButtonClicked = Bound(this, &ControllerShowRoom::_OnButtonGalleryIncome);
  if (!_btnBack) return;
  _btnBack->OnButtonClicked = Bound(this, &ControllerShowRoom::_OnButtonBack);
  if (!_textBlockIndex) return;
  if (!_btnNavPrev) return;
  if (!_btnNavNext) return;
  _btnNavPrev->OnButtonClicked = Bound(this, &ControllerShowRoom::_OnNavigationPrevious);
  _btnNavNext->OnButtonClicked = Bound(this, &ControllerShowRoom::_OnNavigationNext);
  if (!_parentForBlock) return;
  if (!_mapEnvironment) return;
  if (!_itemCommingSoon) return;
  if (!_prefabShowRoomItem) return;
  // This item is only the pattern that Start copies, so it is hidden itself.
  _prefabShowRoomItem->ShowObject(false, false);
  _inputHandlerTap = GetComponent<QZInputHandlerTap>();
  if (!_inputHandlerTap) return tb::LogError(where + "no QZInputHandlerTap beside it");
  _inputHandlerTap->OnTap = tb::Callback<tb::Vec3>(this, [this](tb::Vec3 position) { _OnTap(position); });
  _inputHandlerSwipe = GetComponent<QZInputHandlerSwipeLeftRight>();
  if (!_inputHandlerSwipe) return tb::LogError(where + "no QZInputHandlerSwipeLeftRight beside it");
  _inputHandlerSwipe->OnSwipe = tb::Callback<bool, float, float>(
      this, [this](bool touched, float value, float deltaTime) { _OnSwipe(touched, value, deltaTime); });
  // The order of this list is the page order: index 0 is the first page, and the index equal to
  // its size is the coming-soon page.
  const auto order = DescriptorElement::GetAllBlockTypes();
  _allBlockType.assign(order.begin(), order.end());
  // Reached only when all references and both input handlers were found. The methods below rely on
  // this and use the required handles without testing them.
  _setUp = true;
}

void ControllerShowRoom::Start() {
  if (!_setUp) return;
  const char* names[] = {"ShowroomItem[Previous]", "ShowroomItem[Current]", "ShowroomItem[Next]"};
  // Pointers to the member handles, in step with the names above, so that one loop can fill all
  // three.
  tb::Handle<QZPfShowroomBlockItem>* items[] = {&_itemPrev, &_itemCurrent, &_itemNext};
  for (int i = 0; i < 3; ++i) {
    auto* item =
        PrefabCreator::CreatePrefab<QZPfShowroomBlockItem>(_prefabShowRoomItem->object(), _parentForBlock.Get());
    // A copy that fails leaves its handle empty, which is why the items are tested for null
    // wherever they are used.
    if (!item) continue;
    // The pattern was hidden in Awake, so each copy is shown explicitly.
    item->ShowObject(true, false);
    tb::Transform* t = item->transform();
    t->set_localPosition(tb::Vec3(0.0f));
    t->set_localRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->set_localScale(tb::Vec3(1.0f));
    item->object()->set_name(names[i]);
    *items[i] = item;
  }

  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  const QZBlockType last = archive ? archive->Status().LastOpenedBlockType : QZBlockType::None;
  const auto found = std::find(_allBlockType.begin(), _allBlockType.end(), last);
  // A type that is not in the list, or a missing archive, opens the first page. With types A, B, C
  // and C opened last, the index is 2.
  _currentBlockItem = found == _allBlockType.end() ? 0 : static_cast<int>(found - _allBlockType.begin());
  // The backdrop slides against the page index, one slot per page: page 2 puts it at slot -2.
  _mapEnvironment->set_localPosition(_SlotPosition(static_cast<float>(-_currentBlockItem)));

  if (archive) _uiMoney->set_Money(archive->Items().Money());
  _ResetItemPositions();
  _RefreshNavigation();
  if (archive) archive->GalleryIncome().RefreshCurrentGalleryIncome();
  _RefreshGalleryIncome();

  // Only the centre item gets a block. The neighbours stay empty until a step brings one of them
  // in.
  _LoadBlockAt(ItemCurrent(), _BlockTypeAt(_currentBlockItem));
  // Input is switched on once the items exist and the current block has been loaded.
  _inputHandlerTap->SetEnabled(true);
  _inputHandlerSwipe->SetEnabled(true);
  StartRoutine(_CoroutineGalleryIncome(1.0f));
}

void ControllerShowRoom::Update() {
  if (!_setUp) return;
  const float dt = tb::Time::deltaTime();
  // Zero means no speed-up is running, so the normal speed is restored once, in the frame the time
  // runs out, and not in every frame.
  if (_remainedTimeForTap > 0.0f) {
    _remainedTimeForTap -= dt;
    if (_remainedTimeForTap <= 0.0f) {
      _remainedTimeForTap = 0.0f;
      _SetAnimationSpeedAll(1.0f);
    }
  }
  _elapsedForGalleryIncome += dt;
  if (_elapsedForGalleryIncome >= 1.0f) {
    if (ArchiveManager* archive = LevelHub::Get(&Managers::Archive))
      archive->GalleryIncome().RefreshCurrentGalleryIncome();
    _RefreshGalleryIncome();
    // Subtracting keeps the remainder, so the one-second beat does not drift: 1.02 carries 0.02
    // over. After a long frame of 3.2 the remaining 2.2 is worked off with one refresh per frame.
    _elapsedForGalleryIncome -= 1.0f;
  }
}

// Stops tweens still running on the carousel, so none goes on moving it while the screen is torn
// down. The parts may already be gone, hence the tests.
void ControllerShowRoom::OnDestroy() {
  if (tb::Transform* scenery = _mapEnvironment.Get()) tb::Kill(scenery);
  for (QZPfShowroomBlockItem* item : {ItemPrev(), ItemCurrent(), ItemNext()})
    if (item) tb::Kill(item->transform());
}

QZPfShowroomBlockItem* ControllerShowRoom::ItemCurrent() const { return _itemCurrent.Get(); }
QZPfShowroomBlockItem* ControllerShowRoom::ItemPrev() const { return _itemPrev.Get(); }
QZPfShowroomBlockItem* ControllerShowRoom::ItemNext() const { return _itemNext.Get(); }
QZPfShowroomBlockItem* ControllerShowRoom::ItemCommingSoon() const { return _itemCommingSoon.Get(); }
QZPfUISimpleButtonBase* ControllerShowRoom::BackButton() const { return _btnBack.Get(); }
QZPfUIShowOfflineEarningBase* ControllerShowRoom::WindowGalleryIncomeClaim() const {
  return _windowGalleryIncomeClaim.Get();
}

// ---- Gestures ----

void ControllerShowRoom::_OnTap(const tb::Vec3&) {
  // A further tap restarts the full duration; it does not add to the time left. Update sets the
  // speed back to 1 at the end.
  _remainedTimeForTap = _tapDuration;
  _SetAnimationSpeedAll(5.0f);
}

// A swipe acts on the centre item alone and does not turn the page; pages change through the two
// navigation buttons.
void ControllerShowRoom::_OnSwipe(bool touched, float horizontalValue, float deltaTime) {
  if (!touched) return;
  if (QZPfShowroomBlockItem* current = ItemCurrent()) current->SetSwipeInput(horizontalValue, deltaTime);
}

void ControllerShowRoom::_SetAnimationSpeedAll(float speed) {
  for (QZPfShowroomBlockItem* item : {ItemPrev(), ItemCurrent(), ItemNext()})
    if (item) item->SetAnimationSpeed(speed);
}

// ---- Carousel ----

DescriptorElement::QZBlockType ControllerShowRoom::_BlockTypeAt(int index) const {
  // An index outside the list, including the coming-soon page, gives None.
  return index >= 0 && index < static_cast<int>(_allBlockType.size()) ? _allBlockType[index] : QZBlockType::None;
}

void ControllerShowRoom::_LoadBlockAt(QZPfShowroomBlockItem* item, QZBlockType type) {
  if (!item) return;
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  // The search returns a position, so 0 already means owned and a negative value means not found.
  // Without an archive the block counts as not owned.
  const bool owned = archive && archive->Items().FindRetainedBlock(type) >= 0;
  item->LoadBlock(type, owned);
  // Follows LoadBlock because the silhouette applies to the block just loaded.
  if (!owned) item->ShowBlockSilhouette();
}

// The page index runs from 0 to count inclusive, with count as the coming-soon page. With 12
// types, index 0 shows "1 / 12" and disables previous, index 11 shows "12 / 12" with both buttons
// on, and index 12 hides the counter and disables next.
void ControllerShowRoom::_RefreshNavigation() {
  const int count = static_cast<int>(_allBlockType.size());
  _btnNavPrev->SetEnabled(_currentBlockItem > 0);
  _btnNavNext->SetEnabled(_currentBlockItem < count);
  tb::Text* text = _textBlockIndex.Get();
  const bool figure = _currentBlockItem >= 0 && _currentBlockItem < count;
  text->object()->SetActive(figure);
  if (figure) text->set_text(tb::Format("{0} / {1}", _currentBlockItem + 1, count));
}

// Puts the three items back on slots -1, 0 and 1, ending their tweens first because a running
// tween would overwrite the new position. The backdrop's tween is only stopped; callers then place
// it or start a new one. The coming-soon item is left to the callers as well.
void ControllerShowRoom::_ResetItemPositions() {
  tb::Kill(_mapEnvironment.Get());
  const float slots[] = {-1.0f, 0.0f, 1.0f};
  int i = 0;
  for (QZPfShowroomBlockItem* item : {ItemPrev(), ItemCurrent(), ItemNext()}) {
    const float slot = slots[i++];
    if (!item) continue;
    tb::Kill(item->transform());
    item->transform()->set_localPosition(_SlotPosition(slot));
  }
}

// Slots count places from the centre: -1 is the previous item, 0 the current one, 1 the next. A
// step passes onComplete for just one of its tweens, so the completion runs once per step.
void ControllerShowRoom::_MoveTo(tb::Transform* t, float slot, void (ControllerShowRoom::*onComplete)()) {
  if (!t) return;
  auto move = tb::DOLocalMove(t, _SlotPosition(slot), _moveDuration).SetEase(_moveEase);
  if (onComplete) move.OnComplete(Bound(this, onComplete));
}

void ControllerShowRoom::_OnNavigationNext() {
  const int count = static_cast<int>(_allBlockType.size());
  // The last page allowed is count itself, so the step from the last type to the coming-soon page
  // still passes.
  if (_pendingMove || _currentBlockItem >= count) return;
  // Changed first, so everything below refers to the target page. With 12 types, a step from index
  // 11 gives 12 and takes the coming-soon branch.
  _currentBlockItem += 1;
  _RefreshNavigation();
  QZPfShowroomBlockItem* current = ItemCurrent();
  QZPfShowroomBlockItem* next = ItemNext();
  QZPfShowroomBlockItem* comingSoon = ItemCommingSoon();
  if (current) current->CleanupPostEvent();
  if (_currentBlockItem < count) {
    _LoadBlockAt(next, _BlockTypeAt(_currentBlockItem));
    if (current) current->StopFinishAction();
    if (QZPfShowroomBlockItem* prev = ItemPrev()) prev->StopFinishAction();
    if (next) next->ShowObject(true, false);
    comingSoon->ShowObject(false, false);
  } else {
    // Hidden but still moved below, because its tween carries the completion call and it becomes
    // the current item as on any other page.
    if (next) next->ShowObject(false, false);
    comingSoon->ShowObject(true, false);
  }
  // Gives the tweens a defined start, whatever the items were doing before.
  _ResetItemPositions();
  tb::Kill(comingSoon->transform());
  // Waits one slot ahead, where it slides in together with the hidden next item; on other pages it
  // makes the same move unseen.
  comingSoon->transform()->set_localPosition(_SlotPosition(1.0f));

  _pendingMove = true;
  _MoveTo(_mapEnvironment.Get(), static_cast<float>(-_currentBlockItem));
  // Leaves past the previous slot, since this item is about to be reused as the next one.
  if (QZPfShowroomBlockItem* prev = ItemPrev()) _MoveTo(prev->transform(), -2.0f);
  if (current) _MoveTo(current->transform(), -1.0f);
  if (next) _MoveTo(next->transform(), 0.0f, &ControllerShowRoom::_OnMoveComplete);
  _MoveTo(comingSoon->transform(), 0.0f);

  // The handles rotate while the tweens are still running, so taps and swipes already reach the
  // incoming item. Items P, C, N become previous C, current N and next P.
  const tb::Handle<QZPfShowroomBlockItem> oldPrev = _itemPrev;
  _itemPrev = _itemCurrent;
  _itemCurrent = _itemNext;
  _itemNext = oldPrev;
  _ShowInterstitialByRule();
}

// The end of either move. The coming-soon pedestal is visible only after a
// move onto its slot.
void ControllerShowRoom::_OnMoveComplete() {
  // The handles were rotated when the step began, so this settles the new order. The item that
  // left jumps to the opposite side: from slot -2 to 1 after a step forward, from 2 to -1 after a
  // step back.
  _ResetItemPositions();
  // The reset may have stopped the backdrop's tween just short of its end, so its final place is
  // set outright.
  _mapEnvironment->set_localPosition(_SlotPosition(static_cast<float>(-_currentBlockItem)));
  QZPfShowroomBlockItem* comingSoon = ItemCommingSoon();
  if (comingSoon->IsVisible()) {
    tb::Kill(comingSoon->transform());
    comingSoon->transform()->set_localPosition(_SlotPosition(0.0f));
  }
  _pendingMove = false;
  // Both neighbours are emptied, so at rest only the centre item holds a block.
  if (QZPfShowroomBlockItem* prev = ItemPrev()) prev->LoadBlock(QZBlockType::None, false);
  if (QZPfShowroomBlockItem* next = ItemNext()) next->LoadBlock(QZBlockType::None, false);
}

// The mirror of the step forward, without a coming-soon branch: the target lies between 0 and
// count - 1 and so is a real type.
void ControllerShowRoom::_OnNavigationPrevious() {
  if (_pendingMove || _currentBlockItem <= 0) return;
  _currentBlockItem -= 1;
  _RefreshNavigation();
  QZPfShowroomBlockItem* current = ItemCurrent();
  QZPfShowroomBlockItem* prev = ItemPrev();
  QZPfShowroomBlockItem* next = ItemNext();
  // The item hidden for the coming-soon page ends up as _itemNext after one step back. Showing the
  // next item here makes it visible again on the second step, before it is reused as the previous
  // one.
  if (next) next->ShowObject(true, false);
  ItemCommingSoon()->ShowObject(false, false);
  if (current) current->CleanupPostEvent();
  _LoadBlockAt(prev, _BlockTypeAt(_currentBlockItem));
  if (current) current->StopFinishAction();
  if (next) next->StopFinishAction();

  _ResetItemPositions();
  _pendingMove = true;
  _MoveTo(_mapEnvironment.Get(), static_cast<float>(-_currentBlockItem));
  if (prev) _MoveTo(prev->transform(), 0.0f);
  if (current) _MoveTo(current->transform(), 1.0f);
  // Here the leaving item carries the completion call, whereas on a step forward it is the
  // arriving one.
  if (next) _MoveTo(next->transform(), 2.0f, &ControllerShowRoom::_OnMoveComplete);

  // Items P, C, N become previous N, current P and next C.
  const tb::Handle<QZPfShowroomBlockItem> oldCurrent = _itemCurrent;
  _itemCurrent = _itemPrev;
  _itemPrev = _itemNext;
  _itemNext = oldCurrent;
  _ShowInterstitialByRule();
}

void ControllerShowRoom::_OnButtonBack() {
  _ShowInterstitialByRule();
  QZSceneManager::LoadPlay();
}

void ControllerShowRoom::_ShowInterstitialByRule() {
  // With this flag set, neither page steps, the back button nor a claim asks for an interstitial.
  if (GameState::ABTestShowInterstitialWithBonus) return;
  if (ADManagerBase* ad = LevelHub::Get(&Managers::AD)) ad->ShowInterstitial();
}

// ---- Gallery income ----

void ControllerShowRoom::_RefreshGalleryIncome() {
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  const float total = archive ? archive->GalleryIncome().GetTotalGalleryIncome() : 0.0f;
  const float maximum = archive ? archive->GalleryIncome().GetMaximumGalleryIncome() : 0.0f;
  // The gauge stays within 0 and 1, and a maximum of 0 gives an empty gauge instead of a division
  // by zero. A total of 45 out of 60 gives 0.75.
  const float fill = maximum > 0.0f ? std::clamp(total / maximum, 0.0f, 1.0f) : 0.0f;
  _galleryIncome->SetValue(fill, true);
  _galleryIncome->SetCustomText(UmbGlobal::MoneyToString(total));
  // An open claim window follows the same total, so its amount keeps up with the gauge.
  if (QZPfUIShowOfflineEarningBase* window = _windowGalleryIncomeClaim.Get()) window->set_Money(total);
  _buttonGalleryIncome->set_MainTitle(UmbGlobal::NumberToPercent(fill, 1));
}

tb::Routine ControllerShowRoom::_CoroutineGalleryIncome(float delay) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  if (!archive) co_return;
  archive->GalleryIncome().RefreshCurrentGalleryIncome();
  _RefreshGalleryIncome();
  // The tutorial is tried first and suppresses the automatic window when it shows, because its own
  // button leads to the same window.
  if (!_ShowTutorialIfPossible() && archive->GalleryIncome().CanShowClaimNotification() && !_windowGalleryIncomeClaim)
    _ShowGalleryIncomeClaimUI();
}

// Returns true only when the mask is up. It needs income to claim and a count of 0, so it is shown
// at most once per archive.
bool ControllerShowRoom::_ShowTutorialIfPossible() {
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  if (!archive) return false;
  ArchiveTutorial& tutorial = archive->Tutorial();
  if (tutorial.GetTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim) > 0) return false;
  if (archive->GalleryIncome().GetTotalGalleryIncome() <= 0.0f) return false;
  // Counted and saved before the mask appears, so closing the game while it is up does not bring
  // it back.
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim, 1);
  archive->SaveArchiveTutorial();
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  auto* mask = pool ? pool->CreateUITutorialReverseMask<QZPfUITutorialReverseMaskBase>(nullptr) : nullptr;
  // Without an overlay the claim window opens as if no tutorial were due.
  if (!mask) return false;
  mask->SetHandReverse(true);
  mask->SetUnmaskPositionInCanvas(_buttonGalleryIncome->GetCenterPosition());
  // A press on the mask runs the same handler as the income button beneath it.
  mask->OnTutorialButtonClicked = Bound(this, &ControllerShowRoom::_OnButtonGalleryIncome);
  mask->SetPauseTime(true);
  mask->StartEffect();
  return true;
}

void ControllerShowRoom::_OnButtonGalleryIncome() {
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  if (!archive) return;
  ArchiveTutorial& tutorial = archive->Tutorial();
  // The first press marks the showroom button tutorial as done; later presses leave the count
  // alone.
  if (tutorial.GetTutorialShowCountForTutorialID(Define::TutorialIDShowRoomButton) <= 0) {
    tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDShowRoomButton, 1);
    archive->SaveArchiveTutorial();
  }
  // Brought up to date first, so the test below and the window use the current total and not one
  // up to a second old.
  archive->GalleryIncome().RefreshCurrentGalleryIncome();
  _RefreshGalleryIncome();
  if (archive->GalleryIncome().GetTotalGalleryIncome() > 0.0f) _ShowGalleryIncomeClaimUI();
}

void ControllerShowRoom::_ShowGalleryIncomeClaimUI() {
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  // The handle doubles as the one-window rule: while it is set no second window opens, and both
  // exit and claim empty it.
  if (_windowGalleryIncomeClaim || !archive) return;
  const float total = archive->GalleryIncome().GetTotalGalleryIncome();
  if (total <= 0.0f) return;
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  auto* window = pool ? pool->PopupUIShowOfflineEarning<QZPfUIShowOfflineEarningBase>(nullptr) : nullptr;
  if (!window) return;
  _windowGalleryIncomeClaim = window;
  window->set_Money(total);
  window->OnButtonClaim = Bound(this, &ControllerShowRoom::_OnButtonGalleryIncomeClaim);
  window->OnButtonExit = Bound(this, &ControllerShowRoom::_ForgetClaimWindow);
  window->ShowUI(true, true);
}

// Only forgets the window so that another may open; it does not close it.
void ControllerShowRoom::_ForgetClaimWindow() { _windowGalleryIncomeClaim = nullptr; }

void ControllerShowRoom::_OnButtonGalleryIncomeClaim() {
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  if (archive) {
    ArchiveGalleryIncome& gallery = archive->GalleryIncome();
    // Income may have grown while the window was open, so the claim pays the total at this moment,
    // not the one shown when it opened.
    gallery.RefreshCurrentGalleryIncome();
    const float money = gallery.GetTotalGalleryIncome();
    if (money > 0.0f) {
      if (AudioManager* audio = LevelHub::Get(&Managers::Audio)) audio->PlaySfxMoneyObtained();
      ArchiveItems& items = archive->Items();
      // With 100 in hand and 25 to claim, the balance becomes 125. It is saved before the income
      // is reset below, so a stop between the two does not lose the claim.
      items.SetMoney(items.Money() + money);
      archive->SaveArchiveItems();
      Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, items.Money());
      _uiMoney->ShowMoneyEarningEffect();
      _uiMoney->set_Money(items.Money());
      gallery.GalleryIncomeReset();
      archive->SaveArchiveGalleryIncome();
      // Runs after the reset, so the gauge, its text and the button title drop back to the new
      // total.
      _RefreshGalleryIncome();
      ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
      if (auto* coins = pool ? pool->PopupUIEffectCoinCollected<IUIEffectCoinCollected>(nullptr) : nullptr) {
        coins->set_DurationMove(1.0f);
        coins->set_DurationText(2.0f);
        // Display only: the balance has already changed, and the effect just receives the amount
        // to show.
        coins->ShowEffect(false, tb::Vec3(0.0f), true, money);
      }
      _ShowInterstitialByRule();
    }
  }
  // Reached whether or not anything was paid, so a later press can open a new window.
  _ForgetClaimWindow();
}
