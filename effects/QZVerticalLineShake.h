// Measures how fast its object moves sideways in the X-Y plane and offers a
// sway offset that bends a hanging line against the motion. Placed on
// templates; it measures every frame (or every fixed step) and tells its
// listener after each measurement.
#pragma once

#include "engine/anim/CurveFields.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZVerticalLineShake : public tb::Component {
 public:
  enum class QZUpdateMethod : int { Update = 0, FixedUpdate = 1 };

  // The offset at `val` along the line (0 one end, 1 the other; clamped).
  tb::Vec2 GetShakePosition(float val) const;

  float currentMoveFactor() const { return _currentMoveFactor; }
  const tb::Vec2& currentDirection() const { return _currentDirection; }

  // Raised after each measurement with the step's delta time.
  tb::Callback<float> OnUpdateVerticalLine;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  static void Describe(tb::Fields<QZVerticalLineShake>& f) {
    f.Add("_updateMethod", &QZVerticalLineShake::_updateMethod)
        .Add("_verticalCurveMin", &QZVerticalLineShake::_verticalCurveMin)
        .Add("_verticalCurveMax", &QZVerticalLineShake::_verticalCurveMax)
        .Add("_maxDeltaDistance", &QZVerticalLineShake::_maxDeltaDistance);
  }

 private:
  void _Measure(float dt);

  QZUpdateMethod _updateMethod = QZUpdateMethod::Update;
  tb::AnimationCurve _verticalCurveMin = tb::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
  tb::AnimationCurve _verticalCurveMax = tb::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float _maxDeltaDistance = 0.05f;
  tb::Vec2 _previousPosition{0.0f};
  float _currentMoveFactor = 0.0f;
  tb::Vec2 _currentDirection{0.0f};
};
