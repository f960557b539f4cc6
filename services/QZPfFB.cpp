/*
 * Keeps a single instance across scene loads: Awake claims the singleton slot, and an object that
 * fails to claim it destroys itself.
 */
#include "services/QZPfFB.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"

REGISTER_COMPONENT(QZPfFB);

QZPfFB* QZPfFB::Instance() {
  QZPfFB* found = tb::SceneSingleton<QZPfFB>::Get();
  if (found) found->object()->DontDestroyOnLoad();
  return found;
}

void QZPfFB::Awake() {
  if (!tb::SceneSingleton<QZPfFB>::Claim(this)) {
    tb::Destroy(object());
    return;
  }
  object()->DontDestroyOnLoad();
}
