#include "foundation/QZEventSystemSingleton.h"

#include "engine/core/Engine.h"

REGISTER_COMPONENT(QZEventSystemSingleton);

namespace {

tb::Handle<QZEventSystemSingleton> _instance;

}  // namespace

QZEventSystemSingleton* QZEventSystemSingleton::Instance() { return _instance.Get(); }

void QZEventSystemSingleton::Awake() {
  QZEventSystemSingleton* current = _instance.Get();
  if (current && current != this) {
    tb::Destroy(object());
    return;
  }
  _instance = this;
}
