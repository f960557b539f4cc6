/*
 * Looks up the hub and then the manager on each read and keeps neither, so a null at either step
 * gives the fallback: 1 for the income level, 0 for the other three.
 */
#include "managers/HubGameReads.h"

#include "managers/Managers.h"

namespace {
ArchiveManager* Archive() {
  // Instance() may run the hub's whole set-up here if its Awake has not come yet.
  Managers* hub = Managers::Instance();
  return hub ? hub->Archive() : nullptr;
}
}  // namespace

int HubGameReads::GetCurrentVirtualLevelIndex() const {
  Managers* hub = Managers::Instance();
  LevelManager* levels = hub ? hub->Level() : nullptr;
  return levels ? levels->GetCurrentVirtualLevelIndex() : 0;
}

int HubGameReads::UpgradeLevelIncome() const {
  ArchiveManager* archive = Archive();
  return archive ? archive->Items().UpgradeLevelIncome : 1;
}

float HubGameReads::BoosterSpeedUpRemainedTime() const {
  ArchiveManager* archive = Archive();
  return archive ? archive->BoosterStatus().BoosterSpeedUpRemainedTime : 0.0f;
}

int HubGameReads::OpenedBlockPartCount() const {
  ArchiveManager* archive = Archive();
  return archive ? archive->Status().OpenedBlockPartCount : 0;
}
