/*
 * Forwards each call to the time state of the engine that is current at that moment, so nothing is
 * cached here and an engine must be running.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace tb {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().in_fixed_step ? T().fixed_delta : T().delta; }
float Time::unscaledDeltaTime() { return T().unscaled_delta; }
float Time::time() { return static_cast<float>(T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaled_time); }
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaled_time; }
float Time::fixedDeltaTime() { return T().fixed_delta; }
std::uint64_t Time::frameCount() { return T().frame; }
float Time::timeScale() { return T().Scale(); }
// A negative scale is stored as 0. While a hold exists the new base has no effect yet; it applies
// once the last hold is lifted.
void Time::SetTimeScale(float scale) { T().base_scale = scale < 0 ? 0 : scale; }
void Time::Pause(const std::string& owner) { T().holds.insert(owner); }
void Time::Resume(const std::string& owner) { T().holds.erase(owner); }
bool Time::Paused() { return T().Scale() == 0; }

}  // namespace tb
