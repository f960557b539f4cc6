/*
 * Swaps the body shown at the pivot by borrowing from the object pool and giving back the one held
 * before.
 */
#include "level/QZPfCharacter.h"

#include "foundation/UmbGlobal.h"
#include "level/LevelHub.h"
#include "level/QZLevelMapBase.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfCharacter);

void QZPfCharacter::SetInitialPraram(QZLevelMapBase* level) { _level = level; }

void QZPfCharacter::SetAvataType(DescriptorElement::QZAvataType avataType) {
  _CleanupAvata();
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  QZPfAvataBase* body = pool ? pool->PopupAvata(avataType, _pivot.Get()) : nullptr;
  _avata = body;
  if (body) UmbGlobal::ResetLocalTransform(body->transform());
}

// The handle is cleared even without a pool, so a body is cleaned up here once and then forgotten.
void QZPfCharacter::_CleanupAvata() {
  QZPfAvataBase* body = _avata.Get();
  if (!body) return;
  body->Cleanup();
  if (ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool)) pool->ReturnAvata(body);
  _avata = nullptr;
}
