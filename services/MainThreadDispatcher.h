// A queue of actions run in the frame loop, one batch per frame. Sits on the
// manager hub's object beside the ad manager, which starts only when it finds
// it there; the ad managers post their SDK answers through it, so an answer
// never runs inside the call that asked for it.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class MainThreadDispatcher : public tb::Component {
 public:
  // Runs in this component's next Update (or the one after, when posted
  // during the drain itself). A callback bound to a destroyed owner is skipped.
  void Enqueue(tb::Callback<> action) { _queue.push_back(std::move(action)); }
  std::size_t Pending() const { return _queue.size(); }

  void Update() override;

 private:
  std::vector<tb::Callback<>> _queue;
  std::vector<tb::Callback<>> _running;
};
