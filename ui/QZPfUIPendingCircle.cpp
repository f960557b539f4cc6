/*
 * Turns a waiting indicator in fixed angular steps instead of smoothly. Update gathers the angle
 * due from speed and frame time, applies the whole steps and carries the rest over, while the
 * setters place the pivot from world, screen or canvas coordinates.
 */
#include "ui/QZPfUIPendingCircle.h"

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/MyHelper.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIPendingCircle);

void QZPfUIPendingCircle::Describe(tb::Fields<QZPfUIPendingCircle>& f) {
  using P = QZPfUIPendingCircle;
  f.Add("_pivot", &P::_pivot)
      .Add("_imagePending", &P::_imagePending)
      .Add("_autoStart", &P::_autoStart)
      .Add("_rotationSpeed", &P::_rotationSpeed)
      .Add("_rotationUnitAngle", &P::_rotationUnitAngle);
}

void QZPfUIPendingCircle::Awake() {
  if (tb::RectTransform* p = _pivot.Get()) _originalAngle = p->localEulerAngles();
}

void QZPfUIPendingCircle::Start() {
  if (_autoStart) StartPending();
}

// Every whole unit the time calls for is turned in this frame, so a slow
// frame rate neither lags the turn nor lets the remainder grow.
void QZPfUIPendingCircle::Update() {
  tb::Image* image = _imagePending.Get();
  // A hidden pivot gathers no angle, so the image does not jump when shown again. A unit of zero
  // would mean dividing by zero below.
  if (!_started || !image || !uisupport::ActiveSelf(_pivot.Get()) || _rotationUnitAngle <= 0.0f) return;
  _currentRotatedAngle += _rotationSpeed * tb::Time::deltaTime();
  // With a speed of 360, a unit of 30 and a 0.1 s frame, 36 degrees are due: one step is turned
  // and 6 remain. Truncating towards zero lets a negative speed work the same way.
  const float steps = std::trunc(_currentRotatedAngle / _rotationUnitAngle);
  if (steps == 0.0f) return;
  tb::Transform* t = image->transform();
  tb::Vec3 e = t->localEulerAngles();
  e.z = std::fmod(e.z + steps * _rotationUnitAngle, 360.0f);
  t->set_localEulerAngles(e);
  _currentRotatedAngle -= steps * _rotationUnitAngle;
}

void QZPfUIPendingCircle::ShowPendingCircle(bool bShow) { uisupport::SetActive(_pivot.Get(), bShow); }

void QZPfUIPendingCircle::SetPositionInWorld(const tb::Vec3& p) {
  if (tb::RectTransform* pivot = _pivot.Get()) pivot->set_localPosition(MyHelper::WorldToCanvasPoint(p, pivot));
}

void QZPfUIPendingCircle::SetPositionInScreen(const tb::Vec3& p) {
  if (tb::RectTransform* pivot = _pivot.Get()) pivot->set_localPosition(MyHelper::ScreenToCanvasPoint(p, pivot));
}

void QZPfUIPendingCircle::SetPositionInCanvas(const tb::Vec3& p) {
  if (tb::RectTransform* pivot = _pivot.Get()) pivot->set_localPosition(p);
}
