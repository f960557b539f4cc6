/*
 * Runs the opener's action for a collect or exit tap and then sends the window back to the pool.
 */
#include "level/QZPfUIShowOfflineEarningBase.h"

#include "engine/core/TypeRegistry.h"
#include "level/LevelHub.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIShowOfflineEarningBase);

void QZPfUIShowOfflineEarningBase::_OnButtonCollect() {
  // The action has to run before the return, because going back to the pool drops both actions.
  OnButtonClaim();
  _ReturnToPool();
}

void QZPfUIShowOfflineEarningBase::_OnButtonExit() {
  OnButtonExit();
  _ReturnToPool();
}

void QZPfUIShowOfflineEarningBase::ObjectReturned() {
  OnButtonClaim = {};
  OnButtonExit = {};
}

void QZPfUIShowOfflineEarningBase::_ReturnToPool() {
  if (ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool)) pool->ReturnUIShowOfflineEarning(this);
}
