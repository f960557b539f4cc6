/*
 * Plays the banner as one routine: collapse, open, hold, then optionally close and hand the banner
 * back. The tweens run on the frame and the text by themselves while the routine waits out their
 * durations, so both sides rely on the same time constant. On its return to the pool a banner is
 * reset to full scale and the red frame, ready for its next use.
 */
#include "ui/QZPfUIActionTextTitle.h"

#include "engine/tween/Tweens.h"
#include "managers/ObjectPoolManager.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIActionTextTitle);

void QZPfUIActionTextTitle::Describe(tb::Fields<QZPfUIActionTextTitle>& f) {
  using T = QZPfUIActionTextTitle;
  f.Add("_titleFrame", &T::_titleFrame)
      .Add("_textTitle", &T::_textTitle)
      .Add("_imgeFrameRed", &T::_imgeFrameRed)
      .Add("_imgeFrameGreen", &T::_imgeFrameGreen);
}

void QZPfUIActionTextTitle::Awake() {
  if (_titleFrame && _textTitle && _imgeFrameRed && _imgeFrameGreen) _ShowImageFrameRed(true);
}

void QZPfUIActionTextTitle::OnDestroy() { _KillTweens(); }

void QZPfUIActionTextTitle::set_TextTitle(const std::string& title) { uisupport::SetText(_textTitle.Get(), title); }

void QZPfUIActionTextTitle::_ShowImageFrameRed(bool bShowRed) {
  uisupport::SetActive(_imgeFrameRed.Get(), bShowRed);
  uisupport::SetActive(_imgeFrameGreen.Get(), !bShowRed);
}

void QZPfUIActionTextTitle::ShowObject(bool bShow) { object()->SetActive(bShow); }

void QZPfUIActionTextTitle::StartEffect(bool showRedFrame, bool bEffectShow, bool bEffectHide,
                                        tb::Callback<> onClosing) {
  _ShowImageFrameRed(showRedFrame);
  StartRoutine(_CoroutineShowEffect(bEffectShow, bEffectHide, std::move(onClosing)));
}

void QZPfUIActionTextTitle::_KillTweens() {
  if (tb::RectTransform* f = _titleFrame.Get()) tb::Kill(f);
  if (tb::Text* t = _textTitle.Get()) tb::Kill(t->transform());
}

tb::Routine QZPfUIActionTextTitle::_CoroutineShowEffect(bool bEffectShow, bool bEffectHide, tb::Callback<> onClosing) {
  tb::RectTransform* frame = _titleFrame.Get();
  tb::Transform* text = _textTitle ? _textTitle->transform() : nullptr;
  if (!frame || !text) co_return;
  // Tweens of an earlier run would otherwise keep changing the scales that are set next.
  _KillTweens();
  // Only x is collapsed, so the frame keeps its height and opens sideways, while the text starts
  // from nothing.
  frame->set_localScale(tb::Vec3(0.0f, 1.0f, 1.0f));
  text->set_localScale(tb::Vec3(0.0f));
  if (bEffectShow) {
    tb::DOScaleX(frame, 1.0f, kMoveTime).SetEase(tb::Ease::OutBack);
    // The text starts only after the frame has had time to open.
    co_await tb::WaitSeconds(kMoveTime);
    tb::DOScale(text, 1.0f, kMoveTime).From(0.0f).SetEase(tb::Ease::OutBack);
    co_await tb::WaitSeconds(kMoveTime);
  } else {
    frame->set_localScale(tb::Vec3(1.0f));
    text->set_localScale(tb::Vec3(1.0f));
  }
  co_await tb::WaitSeconds(kHoldTime);
  // Without the hide effect the banner stays open, and neither onClosing nor the return to the
  // pool happens here.
  if (!bEffectHide) co_return;
  tb::DOScale(text, 0.0f, kMoveTime).From(1.0f).SetEase(tb::Ease::InBack);
  co_await tb::WaitSeconds(kMoveTime);
  tb::DOScaleX(frame, 0.0f, kMoveTime).SetEase(tb::Ease::InBack);
  // The extra 0.1 s lets the frame's tween finish first. With both effects, onClosing comes after
  // 0.25 + 0.25 + 0.75 + 0.25 + 0.35 = 1.85 s of waiting.
  co_await tb::WaitSeconds(kMoveTime + 0.1f);
  onClosing();
  // Checked after the callback: if that already returned the banner, ObjectReturned has cleared
  // the flag and it is not returned twice.
  if (_pooled)
    if (ObjectPoolManager* pool = uisupport::Pool()) pool->ReturnUIActionTextTitle(this);
}

void QZPfUIActionTextTitle::ObjectReturned() {
  _pooled = false;
  // Stopped before the scales are restored, or a running tween would overwrite them.
  _KillTweens();
  if (tb::RectTransform* f = _titleFrame.Get()) f->set_localScale(tb::Vec3(1.0f));
  if (tb::Text* t = _textTitle.Get()) t->transform()->set_localScale(tb::Vec3(1.0f));
  _ShowImageFrameRed(true);
}
