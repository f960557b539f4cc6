/*
 * Wraps the managers so that the build task's parts need no null checks for cues, ads and tutorial
 * counts: without the manager an action does nothing and a read gives 0. Managers are looked up on
 * each call and not kept.
 */
#include "level/BuildTaskShared.h"

#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "level/LevelHub.h"

namespace buildtask {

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

// Sends the new total, not the gain: 100 plus 50 announces 150. Saving is up to the caller.
void BroadcastMoney(const ArchiveItems& items) {
  Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, items.Money());
}

// Carries no amount, so a listener has to read the balance itself.
void BroadcastGem() { Messenger<>::Broadcast(GameEvent::EVENT_GEM_CHANGED); }

int VirtualLevelIndex() {
  LevelManager* levels = LevelHub::Get(&Managers::Level);
  return levels ? levels->GetCurrentVirtualLevelIndex() : 0;
}

int TutorialCount(int id) {
  ArchiveManager* archive = Archive();
  // Without an archive a tutorial counts as never shown.
  return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(id) : 0;
}

void AddTutorialCount(int id) {
  if (ArchiveManager* archive = Archive()) {
    archive->Tutorial().AddTutorialShowCountForTutorialID(id, 1);
    archive->SaveArchiveTutorial();
  }
}

bool TutorialsOff() { return Define::DebugIgnoreTutorial || Define::DebugADVideoCaptureMode; }

}  // namespace buildtask
