/*
 * Sweeps a bar back and forth across a bordered area for a set number of one-way passes and
 * reports the overall progress. Enabling the component measures the path and starts the sweep;
 * Update then advances it by the frame time until the passes are used up. The path's end points
 * are local positions taken from the border.
 */
#include "effects/QZPfUIEffectScanner.h"

#include "effects/EffectSupport.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(QZPfUIEffectScanner);

void QZPfUIEffectScanner::Awake() {
  if (_imageScanner && _imageBorder) _totalDuration = _durationOneway * static_cast<float>(_totalOnewayTravelCount);
}

void QZPfUIEffectScanner::OnEnable() {
  _MeasureArea();
  _ShowBar(false);
  StartScanEffect();
}

void QZPfUIEffectScanner::_ShowBar(bool bShow) {
  if (tb::Image* bar = _imageScanner.Get()) bar->object()->SetActive(bShow);
}

void QZPfUIEffectScanner::_MeasureArea() {
  tb::Image* bar = _imageScanner.Get();
  tb::Image* border = _imageBorder.Get();
  // If a part is missing, the end points keep their earlier values.
  if (!bar || !border || !bar->rectTransform() || !border->rectTransform()) return;
  const tb::Vec3 b = border->transform()->localPosition();
  const tb::Rect area = border->rectTransform()->rect();
  const float s = bar->rectTransform()->rect().height;
  if (_moveMethod == QZMoveMethod::Vertical) {
    // Half the area plus the bar's height and 10 units puts both ends beyond the border: a height
    // of 200 and a bar of 20 give 130 above and below its position.
    const float d = area.height * 0.5f + s + 10.0f;
    _posStart = tb::Vec3(b.x, b.y + d, b.z);
    _posEnd = tb::Vec3(b.x, b.y - d, b.z);
  } else {
    const float d = area.width * 0.5f + s + 10.0f;
    _posStart = tb::Vec3(b.x - d, b.y, b.z);
    _posEnd = tb::Vec3(b.x + d, b.y, b.z);
  }
}

void QZPfUIEffectScanner::StartScanEffect() {
  _elapsed = 0.0f;
  _elapsedInTotal = 0.0f;
  _repeatedCount = 0;
  _reverseDirection = false;
  _started = true;
  _ShowBar(true);
}

void QZPfUIEffectScanner::Update() {
  if (!_started) return;
  const float dt = tb::Time::deltaTime();
  _elapsed += dt;
  _elapsedInTotal += dt;
  // Progress covers all passes together and is sent even when there is no bar to move.
  if (OnScannerProgress) OnScannerProgress(tb::Clamp01(effects::Progress(_elapsedInTotal, _totalDuration)));
  // A pass without time is over at once.
  const float t = tb::Clamp01(effects::Progress(_elapsed, _durationOneway));
  tb::Image* bar = _imageScanner.Get();
  if (bar)
    bar->transform()->set_localPosition(_reverseDirection ? tb::Lerp(_posEnd, _posStart, t)
                                                          : tb::Lerp(_posStart, _posEnd, t));
  if (t >= 1.0f) {
    _reverseDirection = !_reverseDirection;
    ++_repeatedCount;
    // The surplus carries into the next pass so that the timing does not drift: 1.03 s into a pass
    // of 1 s leaves 0.03. At most one pass ends per frame, so after a long frame the rest is
    // worked off in the following ones.
    _elapsed = _durationOneway > 0.0f ? _elapsed - _durationOneway : 0.0f;
    if (bar) {
      tb::Transform* bt = bar->transform();
      // Half a turn about z makes the same edge of the bar lead in both directions.
      bt->set_localRotation(bt->localRotation() * tb::EulerToQuat(tb::Vec3(0.0f, 0.0f, 180.0f)));
    }
  }
  // The count is checked after the pass is booked, so the bar disappears in the very frame its
  // last pass ends.
  if (_repeatedCount >= _totalOnewayTravelCount) {
    _started = false;
    _ShowBar(false);
  }
}
