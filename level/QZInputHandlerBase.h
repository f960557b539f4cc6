// Base of the gesture handlers: turns the primary pointer into press, move,
// release and tap steps while enabled. A handler sits on the object of its
// owner (a task, the showroom), which attaches its delegates and switches it
// on and off; subclasses turn the steps into their callbacks. A press over
// the interface (an element without the tag "TagIgnorePointOnGUI") is not
// accepted, and its release raises neither an end nor a tap.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Euler.h"
#include "level/PointerFrame.h"

class QZInputHandlerBase : public tb::Component {
 public:
  // Screen width used where the screen reports none.
  static constexpr float kFallbackScreenWidth = 1080.0f;

  QZInputHandlerBase();

  void Awake() override;
  void Start() override { _MyStart(); }
  void Update() override;

  void SetEnabled(bool bEnable) { _enabled = bEnable; }
  bool GetEnabled() const { return _enabled; }
  // A drag across the whole screen width is _inputSpeed (7) world units.
  tb::Vec3 _MoveScreenDeltaToWorldDelta(const tb::Vec3& screenDelta) const {
    return screenDelta / _inputRangeMaxInputWidth * _inputSpeed;
  }

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  // Each frame after the pointer step, enabled or not.
  virtual void _MyUpdate() {}
  virtual void Initialize() {}
  virtual void _OnMoveStart(const tb::Vec3& /*mousePosition*/) {}
  virtual void _OnMoving(float /*deltaTime*/, bool /*touched*/, const tb::Vec3& /*mousePosition*/,
                         float /*xDeltaScreen*/, float /*yDeltaScreen*/) {}
  virtual void _OnMoveEnd(const tb::Vec3& /*mousePosition*/) {}
  virtual void _OnTap(const tb::Vec3& /*mousePosition*/) {}

  // One pointer step with the platform's pointer, or with a given one. A
  // press and a release in one frame run as a press, then a release.
  void _UpdateFrame(float deltaTime);
  void _UpdateFrame(float deltaTime, const PointerFrame& pointer);

  bool IsTouched() const { return _touched; }
  float ElapsedTimeFromTouch() const { return _elapsedTimeFromTouch; }

  static void Describe(tb::Fields<QZInputHandlerBase>& f) {
    f.Add("_enableAtAwake", &QZInputHandlerBase::_enableAtAwake)
        .Add("_inputSpeed", &QZInputHandlerBase::_inputSpeed)
        .Add("_maxTimeForTap", &QZInputHandlerBase::_maxTimeForTap);
  }

 protected:
  // The screen width now, never 0.
  static float _ScreenWidth();

  bool _enableAtAwake = false;
  float _inputRangeMaxInputWidth;
  tb::Vec3 _inputPreviousPosition{0.0f};
  float _inputSpeed = 7.0f;
  bool _enabled = false;
  bool _touched = false;
  float _elapsedTimeFromTouch = 0.0f;
  float _maxTimeForTap = 0.5f;

 private:
  void _Release(float deltaTime, const tb::Vec3& position);
};
