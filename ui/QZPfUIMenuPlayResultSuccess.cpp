/*
 * Runs the success screen as a chain of coroutines over counters that mirror the archive. OnEnable
 * resets the screen and starts _DelayShowResult, which grants the first gem and reveals the parts
 * in turn. Either button then leads through a gem flight to GoToNextLevel; the video path first
 * passes _ShowRewardAD and _OnRewardVideoComplete, linked by _rewardPending. Gems are saved before
 * their flight starts, so a flight only moves the counter, and _UpdateUIRetainedCoin sets it to
 * the saved figure at the end.
 */
#include "ui/QZPfUIMenuPlayResultSuccess.h"

#include <algorithm>
#include <cmath>

#include "effects/QZPfUIEffectCollectIcon.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbGlobal.h"
#include "level/ControllerGame.h"
#include "managers/ADManagerBase.h"
#include "managers/IUIEffectCoinCollected.h"
#include "managers/Managers.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMenuPlayResultSuccess);

void QZPfUIMenuPlayResultSuccess::Describe(tb::Fields<QZPfUIMenuPlayResultSuccess>& f) {
  using S = QZPfUIMenuPlayResultSuccess;
  f.Add("_title", &S::_title)
      .Add("_progressLevel", &S::_progressLevel)
      .Add("_posProgressLevelScaledUp", &S::_posProgressLevelScaledUp)
      .Add("_imageSubSet", &S::_imageSubSet)
      .Add("_imageBacklight", &S::_imageBacklight)
      .Add("_money", &S::_money)
      .Add("_gem", &S::_gem)
      .Add("_ticket", &S::_ticket)
      .Add("_imageGemIcon", &S::_imageGemIcon)
      .Add("_textCollectedMoney", &S::_textCollectedMoney)
      .Add("_btnContinueWithAD", &S::_btnContinueWithAD)
      .Add("_btnContinue", &S::_btnContinue);
}

namespace {
constexpr const char* kRewardPlacement = "ThreeGemInResult";

void PlayJewelRewarded() {
  Managers* hub = Managers::Instance();
  if (AudioManager* audio = hub ? hub->Audio() : nullptr) audio->PlaySfxJewelRewarded();
  if (HapticManager* haptic = hub ? hub->Haptic() : nullptr) haptic->HapticsJewelRewarded();
}
}  // namespace

void QZPfUIMenuPlayResultSuccess::Awake() {
  // The clicks are bound only when all these references are set; with one missing, neither button
  // gets a handler here.
  if (!_title || !_progressLevel || !_posProgressLevelScaledUp || !_imageSubSet || _imageBacklight.empty() || !_money ||
      !_gem || !_ticket || !_imageGemIcon || !_textCollectedMoney || !_btnContinueWithAD || !_btnContinue)
    return;
  _btnContinueWithAD->OnButtonClicked = tb::Callback<>(this, [this] { _OnButtonClaimWithAD(); });
  _btnContinue->OnButtonClicked = tb::Callback<>(this, [this] { _OnButtonClaim(); });
}

void QZPfUIMenuPlayResultSuccess::Start() {
  if (QZProgressLevel* bar = _progressLevel.Get()) {
    // The bar's resting place and size: the zoom starts from them and OnEnable puts the bar back
    // to them.
    _originalPosProgressLevel = bar->transform()->position();
    _originalScaleProgressLevel = bar->transform()->localScale();
    _originalValueObtained = true;
    bar->SetEnabled(false);
  }
  for (QZPfUIMoney* counter : {_money.Get(), _gem.Get(), _ticket.Get()})
    if (counter) counter->ShowAddButton(false);
  if (Define::DebugIgnoreAdvertisementReward) {
    uisupport::SetActive(_gem.Get(), false);
    uisupport::SetActive(_ticket.Get(), false);
  }
}

void QZPfUIMenuPlayResultSuccess::OnEnable() {
  _UpdateUIRetainedCoin();
  uisupport::SetText(_textCollectedMoney.Get(), UmbGlobal::MoneyToString(GameState::CollectedOriginalCoins));
  _EnableButtons(true);
  if (_imageSubSet) _imageSubSet->transform()->set_localScale(tb::Vec3(0.0f));
  _ShowBacklight(false);
  if (_title) _title->ShowObject(false);
  // Until Start has recorded the resting values the fields hold position 0 and scale 1, and the
  // flag keeps those defaults off the bar. The kill comes first, or a zoom left from the last show
  // would overwrite the restored values.
  if (QZProgressLevel* bar = _progressLevel.Get(); bar && _originalValueObtained) {
    tb::Kill(bar->transform());
    bar->transform()->set_position(_originalPosProgressLevel);
    bar->transform()->set_localScale(_originalScaleProgressLevel);
  }
  uisupport::SetActive(_imageGemIcon.Get(), false);
  for (QZPfUISimpleButton* b : {_btnContinueWithAD.Get(), _btnContinue.Get()})
    if (b) b->ShowObject(false, false);
  // A reveal left from an earlier show must not run beside the new one. With _rewardPending false,
  // a video report is ignored until this show has made its own request.
  StopAllRoutines();
  _rewardPending = false;
  StartRoutine(_DelayShowResult());
}

void QZPfUIMenuPlayResultSuccess::OnDestroy() {
  if (_progressLevel) tb::Kill(_progressLevel->transform());
}

void QZPfUIMenuPlayResultSuccess::_GrantGems(int gems) {
  ArchiveManager* archive = uisupport::Archive();
  if (!archive) return;
  // Only the archive changes here. The gem counter catches up later, through the flights or
  // _UpdateUIRetainedCoin.
  archive->Items().SetGem(archive->Items().Gem() + gems);
  archive->SaveArchiveItems();
}

tb::Routine QZPfUIMenuPlayResultSuccess::_DelayShowResult() {
  // Granted before the first wait, so hiding the screen during the reveal does not lose the gem.
  // OnEnable has already filled the counter: with 10 gems held it shows 10 while the archive holds
  // 11, and the flight adds the missing one.
  if (!Define::DebugIgnoreAdvertisementReward) _GrantGems(1);
  co_await tb::WaitSeconds(0.5);
  if (QZProgressLevel* bar = _progressLevel.Get()) {
    tb::Transform* t = bar->transform();
    tb::Kill(t);
    if (_posProgressLevelScaledUp)
      tb::DOMove(t, _posProgressLevelScaledUp->position(), 1.0f).From(_originalPosProgressLevel);
    tb::DOScale(t, _originalScaleProgressLevel * 1.5f, 1.0f).From(_originalScaleProgressLevel);
    // Set to 0 without animation, so that the fill to 1 starts from an empty bar.
    bar->SetValue(0.0f, false);
    bar->SetValue(1.0f, true);
  }
  // Slightly longer than the 1 s move and zoom, so the bar has settled before the picture grows.
  co_await tb::WaitSeconds(1.1);
  if (tb::Image* picture = _imageSubSet.Get()) {
    tb::Kill(picture->transform());
    tb::DOScale(picture->transform(), tb::Vec3(1.0f), 0.5f).From(tb::Vec3(0.0f));
  }
  _ShowBacklight(true);
  // Outlasts the picture's 0.5 s growth. Title and buttons therefore come 0.5 + 1.1 + 0.6 = 2.2 s
  // after the sequence began.
  co_await tb::WaitSeconds(0.6);
  Managers* hub = Managers::Instance();
  if (AudioManager* audio = hub ? hub->Audio() : nullptr) audio->PlaySfxLevelSuccess();
  if (QZPfUIActionTextTitle* title = _title.Get()) {
    title->ShowObject(true);
    title->StartEffect(false, true, false, {});  // green, opening, staying open
  }
  uisupport::SetActive(_imageGemIcon.Get(), true);
  // With this flag set no gem was granted and _ShowRewardAD returns at once, so Continue is
  // offered alone.
  if (Define::DebugIgnoreAdvertisementReward) {
    if (_btnContinue) _btnContinue->ShowObject(true, true);
  } else {
    if (_btnContinueWithAD) _btnContinueWithAD->ShowObject(true, true);
    if (_btnContinue) _btnContinue->ShowObject(2.5f, true, true);
  }
  _EnableButtons(true);
}

void QZPfUIMenuPlayResultSuccess::_OnButtonClaim() {
  // The button itself has played the click sound.
  if (ADManagerBase* ad = uisupport::AD()) ad->ShowInterstitial();
  _OnButtonNext();
}

void QZPfUIMenuPlayResultSuccess::_OnButtonNext() {
  // Turned off before the routine starts, so a second click cannot begin another flight and
  // another GoToNextLevel.
  _EnableButtons(false);
  StartRoutine(_CoroutineButtonNext());
}

tb::Routine QZPfUIMenuPlayResultSuccess::_CoroutineButtonNext() {
  // One icon stands for the gem _DelayShowResult has already saved; nothing is granted here.
  // Awaiting the flight holds back the level change until the counter is up to date.
  co_await StartRoutine(_CoroutineProcessGemCollect(1.0f));
  if (ControllerGame* c = Controller()) c->GoToNextLevel();
}

void QZPfUIMenuPlayResultSuccess::_OnButtonClaimWithAD() {
  _EnableButtons(false);
  _ShowRewardAD(QZRewardMainType::ThreeGemInResult, QZRewardSubType::None, 0.0f);
}

void QZPfUIMenuPlayResultSuccess::_ShowRewardAD(QZRewardMainType main, QZRewardSubType sub, float value) {
  // While one request is pending another is refused, so a second ticket is not spent.
  if (Define::DebugIgnoreAdvertisementReward || _rewardPending) return;
  ArchiveManager* archive = uisupport::Archive();
  ADManagerBase* ad = uisupport::AD();
  // A ticket is used in preference to a video: 3 tickets become 2, and the new count is saved
  // before the broadcast, so listeners that read the archive find it. The pending flag must be set
  // before the direct call below, which would otherwise return without paying.
  if (archive && archive->Items().VideoTicket() >= 1) {
    archive->Items().SetVideoTicket(archive->Items().VideoTicket() - 1);
    archive->SaveArchiveItems();
    Messenger<>::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
    _rewardPending = true;
    _OnRewardVideoComplete(false, true, main, sub, value);
  } else if (ad && ad->IsRewardLoaded()) {
    // Set before the request, so a callback that arrives before ShowRewardVideo returns is still
    // accepted.
    _rewardPending = true;
    ad->ShowRewardVideo(
        kRewardPlacement, main, sub, value,
        ADManagerBase::RewardCallback(this, [this](bool s, bool c, QZRewardMainType m, QZRewardSubType su, float v) {
          _OnRewardVideoComplete(s, c, m, su, v);
        }));
  } else {
    uisupport::ShowFailureToast(std::string(Define::TextMsgFailedToShowVideoAD));
    // No request was started, so the buttons that _OnButtonClaimWithAD turned off are given back.
    _EnableButtons(true);
  }
}

void QZPfUIMenuPlayResultSuccess::_OnRewardVideoComplete(bool /*bSuccess*/, bool bComplete, QZRewardMainType,
                                                         QZRewardSubType, float) {
  // Clearing the flag before paying makes a repeated report return here. Further down bComplete
  // alone decides: the ticket path passes bSuccess as false and is still paid.
  if (!_rewardPending) return;
  _rewardPending = false;
  if (!bComplete) {
    GameState::CollectedCoinADMultiplier = 1.0f;
    uisupport::ShowFailureToast(std::string(Define::TextMsgFailedToShowVideoAD));
    _EnableButtons(true);
    return;
  }
  // The level-clear gem was granted when the screen opened, so only the difference is added: with
  // 3 for the video and 1 for the clear, 2 more.
  _GrantGems(Define::GemRewardLevelClearWithRV - Define::GemRewardForLevelClear);
  // Only the flights and the way on wait; a hidden screen has been left already.
  if (isActiveAndEnabled()) StartRoutine(_CoroutineAfterReward());
}

tb::Routine QZPfUIMenuPlayResultSuccess::_CoroutineAfterReward() {
  // The full reward flies, not just the difference, because the counter has not yet shown the
  // first gem either. A counter at 10 ends at 13, the saved figure.
  co_await StartRoutine(_CoroutineProcessGemCollect(static_cast<float>(Define::GemRewardLevelClearWithRV)));
  if (ControllerGame* c = Controller()) c->GoToNextLevel();
}

tb::Routine QZPfUIMenuPlayResultSuccess::_CoroutineProcessGemCollect(float gemCount) {
  co_await StartRoutine(_CoroutineShowGemCollectionEffect(0.0f, gemCount));
}

tb::Routine QZPfUIMenuPlayResultSuccess::_CoroutineShowGemCollectionEffect(float delay, float gemCount) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  ObjectPoolManager* pool = uisupport::Pool();
  QZPfUIMoney* gem = _gem.Get();
  // If one of these is missing or the counter is hidden, the flight is skipped and the counter is
  // set straight from the archive.
  if (gem && gem->IsVisible() && gemCount > 0.0f && pool && _imageGemIcon) {
    PlayJewelRewarded();
    // At most 20 icons fly: a count of 50 would show 20 steps, and _UpdateUIRetainedCoin would
    // make up the other 30. The cast drops fractions, so 2.9 gives 2.
    const int count = std::min(static_cast<int>(gemCount), 20);
    const tb::Vec2 size = _imageGemIcon->rectTransform() ? _imageGemIcon->rectTransform()->rect().size() : tb::Vec2(0);
    for (int i = 0; i < count; ++i) {
      if (auto* icon = pool->PopupUIEffectCollectIcon<QZPfUIEffectCollectIcon>(nullptr)) {
        icon->SetIconSize(size.x, size.y);
        icon->SetPositionInCanvas(_imageGemIcon->transform()->position());
        // The callback holds a handle and checks it on landing, so an icon that arrives after the
        // counter is gone changes nothing. Each landing adds 1 to the displayed figure, not to the
        // archive.
        tb::Handle<QZPfUIMoney> target(gem);
        // Hosted here: hiding the screen stops the flight, and the icon goes back to its pool.
        StartRoutine(icon->CoroutineShowEffect(gem->GetMoneyIconPosition(), 1.0f, tb::Callback<>(this, [target] {
                                                 if (QZPfUIMoney* g = target.Get()) {
                                                   g->ShowMoneyEarningEffect();
                                                   g->set_Money(g->Money() + 1.0f);
                                                 }
                                               })));
      }
      co_await tb::WaitSeconds(0.1);
    }
    // Gives the last icon time to land; a landing after _UpdateUIRetainedCoin would add 1 to a
    // counter already at the saved figure.
    co_await tb::WaitSeconds(1.1);
  }
  _UpdateUIRetainedCoin();
  co_await tb::WaitSeconds(0.3);
}

tb::Routine QZPfUIMenuPlayResultSuccess::_CoroutineShowCoinCollectionEffect(float delay, float money) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  PlayJewelRewarded();
  ObjectPoolManager* pool = uisupport::Pool();
  // The money goes only to the effect and is not banked here. Without a pooled effect the 1 s wait
  // is skipped and the counters are refreshed at once.
  if (auto* burst = pool ? pool->PopupUIEffectCoinCollected<IUIEffectCoinCollected>(nullptr) : nullptr) {
    burst->ShowEffect(true, _money ? _money->GetMoneyIconPosition() : tb::Vec3(0.0f), true, money);
    co_await tb::WaitSeconds(1.0);
  }
  _UpdateUIRetainedCoin();
  co_await tb::WaitSeconds(0.3);
}

void QZPfUIMenuPlayResultSuccess::_EnableButtons(bool bEnable) {
  for (QZPfUISimpleButton* b : {_btnContinueWithAD.Get(), _btnContinue.Get()})
    if (b) b->SetEnabled(bEnable);
}

void QZPfUIMenuPlayResultSuccess::_ShowBacklight(bool bShow) {
  for (const auto& glow : _imageBacklight) uisupport::SetActive(glow.Get(), bShow);
}

// Overwrites the counters with the archive's figures, whatever the flights have added. Without an
// archive they keep what they show.
void QZPfUIMenuPlayResultSuccess::_UpdateUIRetainedCoin() {
  ArchiveManager* archive = uisupport::Archive();
  if (!archive) return;
  const ArchiveItems& items = archive->Items();
  if (_money) _money->set_Money(items.Money());
  if (_gem) _gem->set_Money(static_cast<float>(items.Gem()));
  if (_ticket) _ticket->set_Money(static_cast<float>(items.VideoTicket()));
}

std::string QZPfUIMenuPlayResultSuccess::_ToPercentageText(float percentage) {
  // Takes a fraction, not a percentage: 0.256 becomes "25.60%".
  return tb::Format("{0:0.00}%", percentage * 100.0f);
}

void QZPfUIMenuPlayResultSuccess::SetResultInfomation(QZBlockType blockType, SpritePtr sprite) {
  // Must come before the move below, after which sprite may be empty.
  QZPfUIMenuPlayResultSuccessBase::SetResultInfomation(blockType, sprite);
  if (_imageSubSet) _imageSubSet->set_sprite(std::move(sprite));
}

// This and the other level-progress setters pass straight to the bar and do nothing when it is
// missing.
void QZPfUIMenuPlayResultSuccess::SetLevelProgressItemCount(int count) {
  if (_progressLevel) _progressLevel->SetProgressItemCount(count);
}

void QZPfUIMenuPlayResultSuccess::SetLevelProgressItemIcon(int index, SpritePtr sprite) {
  if (_progressLevel) _progressLevel->SetProgressItemIcon(index, std::move(sprite));
}

void QZPfUIMenuPlayResultSuccess::ShowLevelProgressItemIcon(int index, bool show) {
  if (_progressLevel) _progressLevel->ShowProgressItemIcon(index, show);
}

void QZPfUIMenuPlayResultSuccess::SetLevelProgressCustomData(int index, std::any data) {
  if (_progressLevel) _progressLevel->SetProgressItemCustomData(index, std::move(data));
}

// _DelayShowResult later runs the bar from 0 to 1, so a value set before that point is replaced.
void QZPfUIMenuPlayResultSuccess::SetLevelProgressValue(float value, bool progressively) {
  if (_progressLevel) _progressLevel->SetValue(value, progressively);
}
