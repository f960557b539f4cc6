/*
 * Swaps the hand's sprite on a timer while enabled, and switches its own object off when the
 * pointer goes down. It starts disabled unless the _enabled field says otherwise.
 */
#include "ui/QZPfUIGuideTapFast.h"

#include "engine/core/Time.h"
#include "level/PointerFrame.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIGuideTapFast);

void QZPfUIGuideTapFast::Describe(tb::Fields<QZPfUIGuideTapFast>& f) {
  f.Add("_imgHand", &QZPfUIGuideTapFast::_imgHand)
      .Add("_spriteHandTouchOff", &QZPfUIGuideTapFast::_spriteHandTouchOff)
      .Add("_spriteHandTouchOn", &QZPfUIGuideTapFast::_spriteHandTouchOn)
      .Add("_enabled", &QZPfUIGuideTapFast::_enabled);
}

void QZPfUIGuideTapFast::Show(bool bShow) { uisupport::SetActive(object(), bShow); }

void QZPfUIGuideTapFast::Update() {
  if (!_enabled) return;
  if (PointerFrame::Read().down) {
    object()->SetActive(false);
    return;
  }
  _elapsedHandAnim += tb::Time::deltaTime();
  if (_elapsedHandAnim < kFlipTime) return;
  // Keeps the remainder so flips don't drift: 0.21 s leaves 0.01 s for the next one.
  _elapsedHandAnim -= kFlipTime;
  if (tb::Image* hand = _imgHand.Get()) hand->set_sprite(_handTouchOff ? _spriteHandTouchOn : _spriteHandTouchOff);
  _handTouchOff = !_handTouchOff;
}
