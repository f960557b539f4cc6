// Implemented by components that take animation clip events. The animator
// calls every receiver on its own object with the event's handler name and
// argument; each receiver picks the names it knows.
#pragma once

#include <string>
#include <string_view>

namespace tb {

struct AnimationEventArg {
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view name, const AnimationEventArg& arg) = 0;
};

}  // namespace tb
