/*
 * Keeps one value from 0 to 1 and shows it by resizing and shifting the gauge image along the bar.
 * _ValidateAwake has to succeed first: it caches the rects and takes the bar size from the
 * component's own rect, and a value set earlier is drawn then. The record lists run in parallel,
 * one gauge and one indicator per slot, and use the same geometry as the main gauge through _Draw
 * and GetLocalPositionOfGuage.
 */
#include "ui/QZPfUIProgressBar.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIProgressBar);

void QZPfUIProgressBar::Describe(tb::Fields<QZPfUIProgressBar>& f) {
  using P = QZPfUIProgressBar;
  f.Add("_imgBackgroundOutline", &P::_imgBackgroundOutline)
      .Add("_imgBackgroundInside", &P::_imgBackgroundInside)
      .Add("_imgGuage", &P::_imgGuage)
      .Add("_imgRecordGuage", &P::_imgRecordGuage)
      .Add("_imgRecordIndicator", &P::_imgRecordIndicator)
      .Add("_textCustom", &P::_textCustom)
      .Add("_showCustomText", &P::_showCustomText)
      .Add("_gradientMaker", &P::_gradientMaker)
      .Add("_barType", &P::_barType)
      .Add("_useCustomColorGradient", &P::_useCustomColorGradient)
      .Add("_value", &P::_value)
      .Add("_fitGuageToInside", &P::_fitGuageToInside)
      .Add("_showRecordGuage", &P::_showRecordGuage);
}

void QZPfUIProgressBar::Awake() {
  _ValidateAwake();
  if (_awakeCalled) set_ShowCustomText(_showCustomText);
}

bool QZPfUIProgressBar::_RecordArraysUsable() const {
  return !_imgRecordGuage.empty() && _imgRecordGuage.size() == _imgRecordIndicator.size();
}

// Succeeds once; every required part, and the gradient maker, must be there.
void QZPfUIProgressBar::_ValidateAwake() {
  // A failed try leaves _awakeCalled false, so a later call, such as one from
  // GetLocalPositionOfGuage, tries again.
  if (_awakeCalled || !_imgBackgroundOutline || !_imgBackgroundInside || !_imgGuage) return;
  if (_imgRecordGuage.size() != _imgRecordIndicator.size()) return;
  for (const auto* list : {&_imgRecordGuage, &_imgRecordIndicator})
    for (const auto& img : *list) {
      if (!img) return;
      uisupport::SetActive(img.Get(), false);
    }
  _rTransfom = tb::Handle<tb::RectTransform>(GetComponent<tb::RectTransform>());
  _rectTBackgroundOutline = tb::Handle<tb::RectTransform>(_imgBackgroundOutline->rectTransform());
  _rectTBackgroundInside = tb::Handle<tb::RectTransform>(_imgBackgroundInside->rectTransform());
  _rectTGuage = tb::Handle<tb::RectTransform>(_imgGuage->rectTransform());
  if (!_textCustom || !_rTransfom || !_rectTBackgroundOutline || !_rectTBackgroundInside || !_rectTGuage ||
      !_gradientMaker)
    return;
  // Replaces the default 100 by 500, and has to come before the _UpdateUIGuage below, which draws
  // from it.
  _progressBarSize = _rTransfom->sizeDelta();
  _rectTBackgroundOutline->set_sizeDelta(_progressBarSize);
  _awakeCalled = true;
  _UpdateUIGuage();
}

// Shrinks the gauge and moves its centre back by half the lost length, so with a centred pivot the
// left or bottom end stays put. A width of 200 at 0.25 becomes 50 wide at x -75, covering -100 to
// -50.
void QZPfUIProgressBar::_Draw(tb::RectTransform* rect, tb::Vec2 size, float v) const {
  if (_barType == BarType::Horizontal) {
    rect->set_sizeDelta({size.x * v, size.y});
    rect->set_localPosition({-0.5f * size.x * (1.0f - v), 0.0f, 0.0f});
  } else {
    rect->set_sizeDelta({size.x, size.y * v});
    rect->set_localPosition({0.0f, -0.5f * size.y * (1.0f - v), 0.0f});
  }
}

void QZPfUIProgressBar::_UpdateUIGuage() {
  if (!_rectTBackgroundOutline || !_rectTBackgroundInside || !_rectTGuage) return;
  tb::Vec2 size = _progressBarSize;
  // An inside rect with a sizeDelta of -10 in x turns a bar width of 200 into a full gauge width
  // of 190.
  if (_fitGuageToInside) size += _rectTBackgroundInside->sizeDelta();
  _Draw(_rectTGuage.Get(), size, _value);
  if (_useCustomColorGradient && _imgGuage) _imgGuage->set_color(_customColorGradient.Evaluate(_value));
}

void QZPfUIProgressBar::set_Value(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  _UpdateUIGuage();
}

void QZPfUIProgressBar::set_ShowCustomText(bool show) {
  _showCustomText = show;
  uisupport::SetActive(_textCustom.Get(), show);
}

void QZPfUIProgressBar::SetCustomText(const std::string& str) { uisupport::SetText(_textCustom.Get(), str); }

void QZPfUIProgressBar::SetPosition(const tb::Vec3& pos) {
  if (_awakeCalled && _rTransfom) _rTransfom->set_localPosition(pos);
}

void QZPfUIProgressBar::SetAlphaValue(float alphaValue) {
  // An unchanged alpha writes nothing; _alphaValue starts at 1, so a first call with 1 leaves the
  // parts as they are.
  if (alphaValue == _alphaValue) return;
  _alphaValue = alphaValue;
  auto fade = [alphaValue](tb::Graphic* g) {
    if (g) g->set_alpha(alphaValue);
  };
  fade(_imgBackgroundOutline.Get());
  fade(_imgBackgroundInside.Get());
  fade(_imgGuage.Get());
  fade(_textCustom.Get());
  for (const auto* list : {&_imgRecordGuage, &_imgRecordIndicator})
    for (const auto& img : *list) fade(img.Get());
}

// Gives the end point of a gauge at val, measured from the bar's centre: width 200 at 0.75 gives x
// 50. It tries to validate first so that a call before Awake can still use the real size; val is
// not clamped.
tb::Vec3 QZPfUIProgressBar::GetLocalPositionOfGuage(float val) {
  _ValidateAwake();
  const tb::Vec2 s = _progressBarSize;
  if (_barType == BarType::Horizontal) return {s.x * val - s.x / 2.0f, 0.0f, 0.0f};
  return {0.0f, s.y * val - s.y / 2.0f, 0.0f};
}

void QZPfUIProgressBar::SetRecordSlotCount(int count) {
  // A count beyond the slots is ignored as a whole, not cut down to fit.
  if (!_RecordArraysUsable() || count <= 0 || count > static_cast<int>(_imgRecordGuage.size())) return;
  for (int i = 0; i < count; ++i) {
    uisupport::SetActive(_imgRecordIndicator[static_cast<std::size_t>(i)].Get(), true);
    if (_showRecordGuage) uisupport::SetActive(_imgRecordGuage[static_cast<std::size_t>(i)].Get(), true);
  }
}

void QZPfUIProgressBar::SetRecordValue(int record, float val) {
  if (!_RecordArraysUsable() || record < 0 || record >= static_cast<int>(_imgRecordGuage.size())) return;
  const auto i = static_cast<std::size_t>(record);
  // Drawn over the full bar size, without the inside fitting the main gauge may get.
  if (tb::Image* gauge = _imgRecordGuage[i].Get(); gauge && gauge->rectTransform())
    _Draw(gauge->rectTransform(), _progressBarSize, val);
  if (tb::Image* mark = _imgRecordIndicator[i].Get()) {
    // Starts from the current position so that only the coordinate along the bar changes and an
    // offset across it survives.
    tb::Vec3 p = mark->transform()->localPosition();
    const tb::Vec3 end = GetLocalPositionOfGuage(val);
    (_barType == BarType::Horizontal ? p.x : p.y) = _barType == BarType::Horizontal ? end.x : end.y;
    mark->transform()->set_localPosition(p);
  }
}

void QZPfUIProgressBar::MakeBackgroundGradient(const std::vector<QZGradientColorItem>& colorItems) {
  if (QZTextureGradientMakerUIImage* maker = _gradientMaker.Get())
    maker->ApplyGradient(colorItems, QZTextureGradientMakerBase::QZShaderKind::ShaderSprite,
                         _barType == BarType::Vertical);
}

void QZPfUIProgressBar::RevertBackgroundGradient() {
  if (QZTextureGradientMakerUIImage* maker = _gradientMaker.Get()) maker->Revert();
}
