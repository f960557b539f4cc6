// One owner's hold on game time: while taken the engine's time scale reads
// 0, and releasing lifts only this hold, so a screen or mask never resumes
// the game under an advert or another panel that still pauses it.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

class PauseHold {
 public:
  // `who` names the holder kind; the object makes the hold its own.
  void Take(const std::string& who, const tb::Object* self) {
    if (!_owner.empty()) return;
    _owner = who + "#" + std::to_string(self->handle_index()) + "." + std::to_string(self->handle_generation());
    tb::Time::Pause(_owner);
  }
  void Release() {
    if (_owner.empty()) return;
    tb::Time::Resume(_owner);
    _owner.clear();
  }
  bool Held() const { return !_owner.empty(); }

 private:
  std::string _owner;
};
