// Diagnostic component: logs the frame count and time every `log_every`
// frames. The boot scene uses it to show that the loop runs.
#pragma once

#include "engine/core/Component.h"

namespace tb {

class FrameLogger : public Component {
 public:
  int log_every = 60;
  void Update() override;
  static void Describe(Fields<FrameLogger>& f) { f.Add("log_every", &FrameLogger::log_every); }
};

}  // namespace tb
