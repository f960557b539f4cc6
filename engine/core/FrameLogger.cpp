/*
 * Logs progress from Update whenever the frame count divides evenly by log_every.
 */
#include "engine/core/FrameLogger.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace tb {

REGISTER_COMPONENT(FrameLogger);

void FrameLogger::Update() {
  // Testing for above zero first avoids a division by zero.
  if (log_every > 0 && Time::frameCount() % static_cast<std::uint64_t>(log_every) == 0)
    LogInfo("frame " + std::to_string(Time::frameCount()) + ", time " + std::to_string(Time::timeAsDouble()) + " s");
}

}  // namespace tb
