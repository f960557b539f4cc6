// Small helpers every part of the build task uses: the hub's managers, the
// sound and vibration cues, the money and gem events and the tutorial counts.
#pragma once

#include <utility>

#include "engine/core/Callback.h"
#include "managers/Managers.h"

class ArchiveItems;

namespace buildtask {

// A callback that runs `fn` while `owner` (the task) lives.
template <class... A, class Fn>
tb::Callback<A...> On(tb::Object* owner, Fn fn) {
  return tb::Callback<A...>(owner, std::move(fn));
}

ArchiveManager* Archive();
ObjectPoolManager* Pool();
void Sound(void (AudioManager::*play)());
void Vibrate(void (HapticManager::*play)());
void ShowInterstitial();
void BroadcastMoney(const ArchiveItems& items);
void BroadcastGem();
int VirtualLevelIndex();
int TutorialCount(int id);
void AddTutorialCount(int id);
bool TutorialsOff();

}  // namespace buildtask
