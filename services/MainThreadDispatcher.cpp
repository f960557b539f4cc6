#include "services/MainThreadDispatcher.h"

REGISTER_COMPONENT(MainThreadDispatcher);

void MainThreadDispatcher::Update() {
  // Swapped out first: actions may post more, which wait for the next frame.
  _running.swap(_queue);
  for (const tb::Callback<>& action : _running) action();
  _running.clear();
}
