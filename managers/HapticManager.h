// The hub's vibration manager: one operation per game event, each mapped to
// a light, medium or heavy impact, and three periodic modes that repeat
// their impact while they run (advanced each frame in scaled time). Every
// impact is dropped while the options archive has vibration off (read at
// each request); the periodic state runs on regardless.
#pragma once

#include "engine/core/Component.h"
#include "engine/device/Haptics.h"
#include "foundation/IGameManager.h"

class HapticManager : public tb::Component, public IGameManager {
 public:
  ManagerStatus status() const override { return _status; }
  void Initialize() override { _status = ManagerStatus::Started; }

  void HapticsButtonClick() { _HapticsLightImpact(); }
  void HapticsLevelSuccess() { _HapticsLightImpact(); }
  void HapticsLevelFail() { _HapticsHeavyImpact(); }
  // Light pulses every 0.5 s for 1 s.
  void HapticsJewelRewarded() { _HapticsLightFor(1.0f, 0.5f); }
  void HapticsArriveAtFinishLine() { _HapticsMediumImpact(); }
  void HapticsMoneyObtained() { _HapticsLightImpact(); }
  void HapticAvataChanged() { _HapticsLightImpact(); }
  void HapticHitVendingMachine() { _HapticsLightImpact(); }
  void HapticWorkerAdd() { _HapticsLightImpact(); }
  void HapticWorkerMerge() { _HapticsLightImpact(); }
  void HapticPunchHit() { _HapticsLightImpact(); }
  void HapticBlockPartAdded() { _HapticsLightImpact(); }
  void HapticBlockPartSelected() {}
  // Light pulses every 0.1 s for 0.5 s.
  void HapticPoliceSiren() { _HapticsLightFor(0.5f, 0.1f); }
  void HapticDummyBlockSliced() { _HapticsLightImpact(); }
  void HapticWrong() { _HapticsLightImpact(); }
  void HapticBlockPieceMerged() { _HapticsLightImpact(); }
  void HapticBlockPieceTrashCanned() { _HapticsLightImpact(); }
  void HapticUpgraded() { _HapticsLightImpact(); }
  void HapticBulletHit() { _HapticsLightImpact(); }

  // A start while the mode runs changes nothing (not even the period); a stop
  // puts the default period back (light 0.3 s, medium and heavy 0.5 s).
  void HapticLightStart(float period) { _HapticsStartLight(period); }
  void HapticMediumStart(float period) { _HapticsStartMedium(period); }
  void HapticHeavyStart(float period) { _HapticsStartHeavy(period); }
  void HapticLightStop();
  void HapticMediumStop();
  void HapticHeavyStop();
  // Stops all three modes; their periods stay.
  void HapticStopAll();

  void _HapticsLightImpact() { _Impact(tb::HapticImpact::Light); }
  void _HapticsMediumImpact() { _Impact(tb::HapticImpact::Medium); }
  void _HapticsHeavyImpact() { _Impact(tb::HapticImpact::Heavy); }
  void _HapticsStartLight(float period) { _light.Start(period); }
  void _HapticsStartMedium(float period) { _medium.Start(period); }
  void _HapticsStartHeavy(float period) { _heavy.Start(period); }
  void _HapticsStopLight() { _light.Stop(); }
  void _HapticsStopMedium() { _medium.Stop(); }
  void _HapticsStopHeavy() { _heavy.Stop(); }
  // Starts the mode, and stops it `duration` seconds later through the hub's
  // delayed call, even if someone else started it in the meantime.
  void _HapticsLightFor(float duration, float period);
  void _HapticsMediumFor(float duration, float period);
  void _HapticsHeavyFor(float duration, float period);

  // Read-outs of the periodic modes, for tests.
  bool IsLightRunning() const { return _light.running; }
  bool IsMediumRunning() const { return _medium.running; }
  bool IsHeavyRunning() const { return _heavy.running; }
  float LightPeriod() const { return _light.period; }
  float MediumPeriod() const { return _medium.period; }
  float HeavyPeriod() const { return _heavy.period; }

  void Update() override;

 private:
  struct PeriodicMode {
    bool running = false;
    float elapsed = 0.0f;
    float period;
    void Start(float newPeriod) {
      if (running) return;
      period = newPeriod;
      elapsed = 0.0f;
      running = true;
    }
    void Stop() {
      running = false;
      elapsed = 0.0f;
    }
  };

  void _Impact(tb::HapticImpact impact);
  void _StopLater(float duration, PeriodicMode HapticManager::*mode);
  void _Advance(PeriodicMode& mode, tb::HapticImpact impact, float delta);

  ManagerStatus _status = ManagerStatus::Shutdown;
  PeriodicMode _light{false, 0.0f, 0.3f};
  PeriodicMode _medium{false, 0.0f, 0.5f};
  PeriodicMode _heavy{false, 0.0f, 0.5f};
};
