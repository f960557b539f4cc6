#include "engine/device/Haptics.h"

#include <algorithm>

namespace tb {

void Haptics::Play(HapticImpact impact) {
  const TimeState& t = Engine::Current().time();
  events_.push_back({impact, t.unscaled_time, t.frame});
}

int Haptics::Count(HapticImpact impact) const {
  return static_cast<int>(
      std::count_if(events_.begin(), events_.end(), [impact](const HapticEvent& e) { return e.impact == impact; }));
}

}  // namespace tb
