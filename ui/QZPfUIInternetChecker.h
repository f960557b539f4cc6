// The overlay that blocks the game while the device is offline: once the
// splash has started it, it polls the reachability on scaled time (first
// after the initial delay, then every 10 s online and every 1 s offline) and
// shows its covering panel while offline. One per run, kept across scenes.
#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"
#include "level/QZPfUIInternetCheckerBase.h"

class QZPfUIInternetChecker : public QZPfUIInternetCheckerBase {
 public:
  static constexpr float _checkPeriodWhenConnected = 10.0f;
  static constexpr float _checkPeriodWhenNotConnected = 1.0f;

  // Only the first call counts; with blocking off the checker idles for good.
  void InitializeWith(bool blockWithNoInternet, float initialDelay) override;

  bool IsInitialized() const { return _isInitialized; }
  bool IsInternetConnected() const { return _isInternetConnected; }
  bool IsBlocking() const;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<QZPfUIInternetChecker>& f) {
    f.Add("_pivot", &QZPfUIInternetChecker::_pivot).Required();
  }

 private:
  static bool _IsReachable();
  void _BlockGame(bool bBlock);

  tb::Handle<tb::RectTransform> _pivot;
  bool _blockWithNoInternet = false;
  bool _isInitialized = false;
  bool _isInternetConnected = true;
  float _remainedForInitialCheck = 15.0f;
  float _elapsed = 0.0f;
};
