/*
 * Pays out a level's coins and moves the game on in one coroutine. The coins are added to the
 * archive and saved before the effects play, so the counter only catches up with a balance already
 * stored. Derived screens adjust the run through _BeforeCollect and _WaitBeforeSync. Managers,
 * pool, archive and controller are checked where they are used, so an absent one skips its own
 * step and the rest goes on.
 */
#include "ui/RouletteResultBase.h"

#include "effects/QZPfUIEffectToastMessage.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "managers/IUIEffectCoinCollected.h"
#include "managers/Managers.h"
#include "managers/ObjectPoolManager.h"
#include "ui/UISupport.h"

void RouletteResultBase::SetResultInfomation(float totalMoney, float collectedCellCount, float /*accuracy*/,
                                             float /*accuracyBonusRate*/, int /*accuracyBonusCoin*/) {
  _totalMoney = totalMoney;
  _score = collectedCellCount;
}

void RouletteResultBase::ShowToast(std::string_view message) {
  ObjectPoolManager* pool = uisupport::Pool();
  auto* toast = pool ? pool->PopupUIEffectToastMessage<QZPfUIEffectToastMessage>(nullptr) : nullptr;
  if (!toast) return;
  toast->set_FontSize(80.0f);
  toast->set_TextColor(tb::Color::red);
  toast->set_Message(std::string(message));
  toast->SetPositionInCanvas(tb::Vec3(0.5f * Define::CanvasWidth, 0.4f * Define::CanvasHeight, 0.0f));
  toast->StartEffect(0.0f);
}

void RouletteResultBase::_SyncMoney() {
  ArchiveManager* archive = uisupport::Archive();
  // Reads the archive's balance instead of adding coins to the counter, so the display matches
  // what is banked.
  if (QZPfUIMoney* m = _money.Get(); m && archive) m->set_Money(archive->Items().Money());
}

bool RouletteResultBase::_StartCollectThenNextLevel() {
  if (_collecting) return false;
  // Set before the routine starts, so a second call is refused from the first moment; otherwise
  // the coins could be banked twice.
  _collecting = true;
  StartRoutine(_CoroutineProcessCoinCollectThenNext());
  return true;
}

tb::Routine RouletteResultBase::_CoroutineProcessCoinCollectThenNext() {
  _BeforeCollect();
  uisupport::PlayClick();
  // Read once and used for both the archive and the burst, so the two amounts agree.
  const float coins = GameState::GetTotalCollectedCoins(true);
  if (ArchiveManager* archive = uisupport::Archive()) {
    archive->Items().SetMoney(archive->Items().Money() + coins);
    archive->SaveArchiveItems();
  }
  // Awaited so that the level changes only after the burst has flown and the counter has been
  // updated.
  co_await _CoroutineShowCoinCollectionEffect(0.0f, coins);
  if (ControllerGame* c = _controller.Get()) c->GoToNextLevel();
}

tb::Routine RouletteResultBase::_CoroutineShowCoinCollectionEffect(float delay, float coins) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  Managers* hub = Managers::Instance();
  if (AudioManager* audio = hub ? hub->Audio() : nullptr) audio->PlaySfxJewelRewarded();
  if (HapticManager* haptic = hub ? hub->Haptic() : nullptr) haptic->HapticsJewelRewarded();
  ObjectPoolManager* pool = uisupport::Pool();
  if (auto* burst = pool ? pool->PopupUIEffectCoinCollected<IUIEffectCoinCollected>(nullptr) : nullptr) {
    burst->ShowEffect(true, _money ? _money->GetMoneyIconPosition() : tb::Vec3(0.0f), true, coins);
    // Gives the burst time to fly; with no burst there is no wait here.
    co_await tb::WaitSeconds(1.0);
  }
  // Both branches update the counter and differ in timing. After a burst, the first does so at 1.2
  // seconds and ends at once; the second does so at 1.0 and leaves 0.3 to see the new sum.
  if (_WaitBeforeSync()) {
    co_await tb::WaitSeconds(0.2);
    _SyncMoney();
  } else {
    _SyncMoney();
    co_await tb::WaitSeconds(0.3);
  }
}
