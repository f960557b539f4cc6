/*
 * Looks up the kit's ads manager afresh on each call, so no pointer is kept across scene changes.
 */
#include "services/AdsManagerBase.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "level/KXManagerBase.h"

AdsManagerBase* AdsManagerBase::Instance() {
  if (!tb::Engine::HasCurrent()) return nullptr;
  // A root without an ads manager falls through to the wider search.
  if (KXManagerBase* root = KXManagerBase::Instance())
    if (AdsManagerBase* ads = root->object()->GetComponentInChildren<AdsManagerBase>(true)) return ads;
  return tb::Engine::Current().FindObjectOfType<AdsManagerBase>();
}
