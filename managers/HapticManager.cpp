/*
 * Sends single impacts to the device and drives three independent periodic modes. Update adds the
 * frame time to each running mode, which fires through the same option check as a single impact.
 * Timed runs start a mode and leave its stop to the hub's delayed call.
 */
#include "managers/HapticManager.h"

#include "engine/core/Time.h"
#include "managers/Managers.h"

REGISTER_COMPONENT(HapticManager);

void HapticManager::_Impact(tb::HapticImpact impact) {
  Managers* hub = Managers::Instance();
  ArchiveManager* archive = hub ? hub->Archive() : nullptr;
  // Without a hub or an archive, vibration counts as on.
  if (archive && !archive->Option().Vibration()) return;
  tb::Engine::Current().System<tb::Haptics>().Play(impact);
}

void HapticManager::HapticLightStop() {
  _light.Stop();
  _light.period = 0.3f;
}

void HapticManager::HapticMediumStop() {
  _medium.Stop();
  _medium.period = 0.5f;
}

void HapticManager::HapticHeavyStop() {
  _heavy.Stop();
  _heavy.period = 0.5f;
}

void HapticManager::HapticStopAll() {
  _light.Stop();
  _medium.Stop();
  _heavy.Stop();
}

void HapticManager::_HapticsLightFor(float duration, float period) {
  _light.Start(period);
  _StopLater(duration, &HapticManager::_light);
}

void HapticManager::_HapticsMediumFor(float duration, float period) {
  _medium.Start(period);
  _StopLater(duration, &HapticManager::_medium);
}

void HapticManager::_HapticsHeavyFor(float duration, float period) {
  _heavy.Start(period);
  _StopLater(duration, &HapticManager::_heavy);
}

// The member pointer selects the mode, so one helper serves all three.
void HapticManager::_StopLater(float duration, PeriodicMode HapticManager::*mode) {
  tb::Callback<> stop(this, [this, mode] { (this->*mode).Stop(); });
  if (Managers* hub = Managers::Instance())
    hub->InvokeDelayFunction(duration, std::move(stop));
  else
    stop();  // no hub to time it: a mode must not run for ever
}

void HapticManager::_Advance(PeriodicMode& mode, tb::HapticImpact impact, float delta) {
  if (!mode.running) return;
  mode.elapsed += delta;
  if (mode.elapsed > mode.period) {
    // Subtracting keeps the remainder, so the rhythm does not drift: with period 0.1, 0.09 plus a
    // 0.03 frame gives 0.12, one impact and 0.02 carried over. A frame fires at most one impact
    // per mode, however long it was.
    mode.elapsed -= mode.period;
    _Impact(impact);
  }
}

void HapticManager::Update() {
  const float delta = tb::Time::deltaTime();
  _Advance(_light, tb::HapticImpact::Light, delta);
  _Advance(_medium, tb::HapticImpact::Medium, delta);
  _Advance(_heavy, tb::HapticImpact::Heavy, delta);
}
