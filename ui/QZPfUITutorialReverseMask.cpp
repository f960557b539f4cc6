/*
 * Points the player at one interface element through a hole that shrinks into place, then shows a
 * hand. Callers set the hole's position and size, the text and the hand's side, and StartEffect
 * runs the zoom whose end reveals the hand. StartTutorial and StopTutorial switch the whole object
 * on and off, and the pause of game time follows that through OnEnable and OnDisable.
 * ObjectReturned puts the hole, hand, text and callbacks back for the next use.
 */
#include "ui/QZPfUITutorialReverseMask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIActions.h"
#include "foundation/Define.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUITutorialReverseMask);

void QZPfUITutorialReverseMask::Describe(tb::Fields<QZPfUITutorialReverseMask>& f) {
  using T = QZPfUITutorialReverseMask;
  f.Add("_tutorialButton", &T::_tutorialButton)
      .Required()
      .Add("_imageHandFrame", &T::_imageHandFrame)
      .Required()
      .Add("_textDescription", &T::_textDescription)
      .Add("_pauseTime", &T::_pauseTime);
  tb::UIActions::Register<T>("_OnButtonClicked", &T::_OnButtonClicked);
}

void QZPfUITutorialReverseMask::Awake() {
  tb::RectTransform* hole = _tutorialButton.Get();
  ObstacleScaleByOffset* hand = _imageHandFrame.Get();
  _parts = hole && hand;
  if (!_parts) return;  // required: reported when the template loaded
  // Taken once, before a zoom can change the scale; StartEffect and ObjectReturned both go back to
  // this value.
  _originalButtonScale = hole->localScale();
  const tb::Vec3 angles = hand->transform()->localEulerAngles();
  _handFrameOriginalAngle = angles;
  // Half a turn about the y axis mirrors the hand, so it points from the other side.
  _handFrameReverseAngle = angles + tb::Vec3(0.0f, 180.0f, 0.0f);
}

void QZPfUITutorialReverseMask::Start() { _ShowHand(false); }

void QZPfUITutorialReverseMask::OnEnable() {
  if (_pauseTime) _pause.Take("mask", this);
}

void QZPfUITutorialReverseMask::OnDestroy() {
  _pause.Release();
  // Ends a zoom still running, whose completion would otherwise call into this object.
  if (tb::RectTransform* hole = _tutorialButton.Get()) tb::Kill(hole);
}

void QZPfUITutorialReverseMask::StartTutorial() {
  if (Define::DebugIgnoreTutorial || _started) return;
  _ShowHand(false);
  // Set before the object is activated, since activation can run OnEnable at once.
  _started = true;
  if (!object()->activeSelf()) object()->SetActive(true);
}

void QZPfUITutorialReverseMask::StopTutorial() {
  // A stop without a start changes nothing and raises no callback.
  if (Define::DebugIgnoreTutorial || !_started) return;
  // Cleared first, so a StopTutorial called again from the callback ends at the check above.
  _started = false;
  if (object()->activeSelf()) object()->SetActive(false);
  // A copy, because the callback may lead to ObjectReturned, which clears _onStop while it is
  // being run.
  tb::Callback<> onStop = _onStop;
  onStop();
}

void QZPfUITutorialReverseMask::SetPauseTime(bool pauseTime) {
  _pauseTime = pauseTime;
  // An inactive overlay just remembers the wish, and OnEnable takes the hold later. Taking it now
  // would stop game time with nothing on screen.
  if (pauseTime && object()->activeInHierarchy())
    _pause.Take("mask", this);
  else if (!pauseTime)
    _pause.Release();
}

void QZPfUITutorialReverseMask::SetUnmaskPositionInWorld(const tb::Vec3& posInWorld) {
  const tb::Vec3 screen = MyHelper::WorldToScreenPoint(posInWorld);
  SetUnmaskPositionInCanvas(tb::Vec3(screen.x, screen.y, 0.0f));
}

void QZPfUITutorialReverseMask::SetUnmaskPositionInCanvas(const tb::Vec3& position) {
  if (tb::RectTransform* hole = _tutorialButton.Get()) hole->set_position(position);
}

void QZPfUITutorialReverseMask::SetUnmaskSize(const tb::Vec2& size) {
  if (tb::RectTransform* hole = _tutorialButton.Get()) hole->set_sizeDelta(size);
}

void QZPfUITutorialReverseMask::SetTutorialDescription(const std::string& str) {
  if (tb::RichText* t = _textDescription.Get()) t->set_text(str);
}

void QZPfUITutorialReverseMask::SetHandReverse(bool bReverse) {
  if (ObstacleScaleByOffset* hand = _imageHandFrame.Get())
    hand->transform()->set_localEulerAngles(bReverse ? _handFrameReverseAngle : _handFrameOriginalAngle);
}

void QZPfUITutorialReverseMask::StartEffect() {
  tb::RectTransform* hole = _tutorialButton.Get();
  // Without both parts Awake did not record the hole's scale, so there is nothing to zoom back to.
  if (!_parts || !hole) return;
  // Ends an earlier zoom, so that two tweens do not write the same scale.
  tb::Kill(hole);
  // A hole of scale 1 starts at 5 and reaches 1 after a second. Unscaled time keeps it moving
  // while the overlay's own pause holds game time; otherwise the hand would not appear.
  tb::DOScale(hole, _originalButtonScale, 1.0f)
      .From(5.0f * _originalButtonScale)
      .SetUnscaled()
      .OnComplete(this, [this] { _ShowHand(true); });
}

void QZPfUITutorialReverseMask::ObjectReturned() {
  _ShowHand(false);
  if (tb::RectTransform* hole = _tutorialButton.Get()) {
    // Killed before the scale is restored, or the tween would overwrite it and later show the
    // hand.
    tb::Kill(hole);
    hole->set_localScale(_originalButtonScale);
  }
  // Comes before the callbacks are cleared, so a listener still learns that a running tutorial
  // ended.
  StopTutorial();
  _onStop = {};
  OnTutorialButtonClicked = {};
  SetTutorialDescription("");
  SetHandReverse(false);
}

bool QZPfUITutorialReverseMask::GetUnmaskScreenPosition(tb::Vec3& position) const {
  const tb::RectTransform* hole = _tutorialButton.Get();
  // IsHandShown looks at the hand's own switch alone, so a hidden overlay has to be ruled out
  // separately.
  if (!hole || !IsHandShown() || !object()->activeInHierarchy()) return false;
  position = hole->position();
  return true;
}

bool QZPfUITutorialReverseMask::IsHandShown() const {
  const ObstacleScaleByOffset* hand = _imageHandFrame.Get();
  return hand && hand->object()->activeSelf();
}

void QZPfUITutorialReverseMask::_ShowHand(bool bShow) {
  if (ObstacleScaleByOffset* hand = _imageHandFrame.Get()) hand->object()->SetActive(bShow);
}
