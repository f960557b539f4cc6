// A waiting indicator: its image turns in steps of one unit angle at its
// rotation speed, as many steps in a frame as the time passed calls for.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class QZPfUIPendingCircle : public tb::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void StartPending() { _started = true; }
  void StopPending() { _started = false; }
  bool IsPending() const { return _started; }
  void ShowPendingCircle(bool bShow);
  void SetPositionInWorld(const tb::Vec3& p);
  void SetPositionInScreen(const tb::Vec3& p);
  void SetPositionInCanvas(const tb::Vec3& p);
  float AccumulatedAngle() const { return _currentRotatedAngle; }
  tb::Image* image() const { return _imagePending.Get(); }

  static void Describe(tb::Fields<QZPfUIPendingCircle>& f);

 private:
  tb::Handle<tb::RectTransform> _pivot;
  tb::Handle<tb::Image> _imagePending;
  bool _autoStart = true;
  float _rotationSpeed = 360.0f;
  float _rotationUnitAngle = 30.0f;
  bool _started = false;
  tb::Vec3 _originalAngle{0.0f};
  float _currentRotatedAngle = 0.0f;
};
