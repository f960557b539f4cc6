/*
 * Creation claims the one slot kept for this component type, and Instance() reads back whichever
 * component holds it.
 */
#include "foundation/QZEventSystemSingleton.h"

#include "engine/core/SceneSingleton.h"

REGISTER_COMPONENT(QZEventSystemSingleton);

QZEventSystemSingleton* QZEventSystemSingleton::Instance() {
  return tb::SceneSingleton<QZEventSystemSingleton>::Held();
}

void QZEventSystemSingleton::Awake() {
  if (!tb::SceneSingleton<QZEventSystemSingleton>::Claim(this)) tb::Destroy(object());
}
