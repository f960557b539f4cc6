/*
 * Stores the remaining time as whole seconds and rewrites the label when that number changes. The
 * pivot's local position is recorded at creation and restored on each hand-out, so one owner's
 * placement does not reach the next.
 */
#include "effects/QZPfUIEffectIndicatorBase.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "foundation/Define.h"

void QZPfUIEffectIndicatorBase::set_RemainedTime(float seconds) {
  const int whole = tb::TruncToInt(seconds);  // NaN gives 0
  // 12.9 and 12.1 both give 12, so frequent calls within one second do not rebuild the text.
  if (whole == _remainedTime) return;
  _remainedTime = whole < 0 ? 0 : whole;
  _WriteLabel();
}

void QZPfUIEffectIndicatorBase::_WriteLabel() {
  if (tb::RichText* t = _textRemainedTime.Get()) t->set_text(std::to_string(_remainedTime) + "s");
}

void QZPfUIEffectIndicatorBase::SetPositionInCanvas(const tb::Vec3& pos) {
  if (tb::RectTransform* p = _pivot.Get()) p->set_position(pos);
}

void QZPfUIEffectIndicatorBase::Awake() {
  if (tb::RectTransform* p = _pivot.Get()) _pivotOriginalPos = p->localPosition();
}

void QZPfUIEffectIndicatorBase::ObjectPopuped() {
  if (tb::RectTransform* p = _pivot.Get()) p->set_localPosition(_pivotOriginalPos);
}

void QZPfUIEffectIndicatorBase::_HideForCapture() {
  if (!Define::DebugADVideoCaptureMode) return;
  if (tb::RectTransform* p = _pivot.Get()) p->object()->SetActive(false);
}
