/*
 * Keeps a button's two faces, its texts and its visibility in step with the state held here.
 * Describe ties the parts and both click handlers to names; Awake then gathers the effects and
 * applies the starting state. After that SetEnabled swaps the faces, and a click reaches the
 * handler of the face that was hit. Effects start from both handlers and from ShowObject, through
 * the one list filled in Awake.
 */
#include "ui/QZPfUISimpleButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUISimpleButton);

void QZPfUISimpleButton::Describe(tb::Fields<QZPfUISimpleButton>& f) {
  f.Add("_pivot", &QZPfUISimpleButton::_pivot)
      .Required()
      .Add("_btnNormal", &QZPfUISimpleButton::_btnNormal)
      .Required()
      .Add("_btnDisabled", &QZPfUISimpleButton::_btnDisabled)
      .Required()
      .Add("_textMainTitle", &QZPfUISimpleButton::_textMainTitle)
      .Add("_textDescription1", &QZPfUISimpleButton::_textDescription1)
      .Add("_textDescription2", &QZPfUISimpleButton::_textDescription2)
      .Add("_posCenter", &QZPfUISimpleButton::_posCenter)
      .Add("_showEffectOnDisableClick", &QZPfUISimpleButton::_showEffectOnDisableClick);
  tb::UIActions::Register<QZPfUISimpleButton>("_OnButtonNormal", &QZPfUISimpleButton::_OnButtonNormal);
  tb::UIActions::Register<QZPfUISimpleButton>("_OnButtonDisabled", &QZPfUISimpleButton::_OnButtonDisabled);
}

void QZPfUISimpleButton::Awake() {
  // With one of these parts gone the method ends here, so _MyAwake does not run either and a
  // subclass cannot count on its hook.
  if (!_pivot || !_btnNormal || !_btnDisabled) return;
  for (QZFXBase* fx : object()->GetComponents<QZFXBase>()) _fxes.emplace_back(fx);
  // Called directly, because SetEnabled returns early when the value is unchanged and would leave
  // the faces as the template had them.
  _UpdateUIEnabled();
  _MyAwake();
}

void QZPfUISimpleButton::SetEnabled(bool bEnabled) {
  if (bEnabled == _enabled) return;
  _enabled = bEnabled;
  _UpdateUIEnabled();
}

void QZPfUISimpleButton::_UpdateUIEnabled() {
  if (!_btnNormal || !_btnDisabled) return;
  uisupport::SetActive(_btnNormal.Get(), _enabled);
  uisupport::SetActive(_btnDisabled.Get(), !_enabled);
}

void QZPfUISimpleButton::set_MainTitle(const std::string& title) {
  _mainTitle = title;
  uisupport::SetText(_textMainTitle.Get(), title);
}

void QZPfUISimpleButton::set_Description1(const std::string& text) {
  _description1 = text;
  uisupport::SetText(_textDescription1.Get(), text);
}

void QZPfUISimpleButton::set_Description2(const std::string& text) {
  _description2 = text;
  uisupport::SetText(_textDescription2.Get(), text);
}

void QZPfUISimpleButton::ShowMainTitle(bool bShow) { uisupport::SetActive(_textMainTitle.Get(), bShow); }

void QZPfUISimpleButton::ShowObject(bool bShow, bool withEffect) {
  tb::Transform* pivot = _pivot.Get();
  // Showing a pivot that is already shown stops here, so repeated calls do not restart the
  // effects.
  if (!pivot || pivot->object()->activeSelf() == bShow) return;
  pivot->object()->SetActive(bShow);
  if (bShow && withEffect) _StartFxes();
}

bool QZPfUISimpleButton::IsVisible() const { return uisupport::ActiveSelf(_pivot.Get()); }

tb::Vec3 QZPfUISimpleButton::GetCenterPosition() const {
  // The fallback is this component's own transform, not the pivot's.
  return _posCenter ? _posCenter->position() : transform()->position();
}

void QZPfUISimpleButton::_StartFxes() {
  for (const auto& fx : _fxes)
    if (QZFXBase* e = fx.Get()) e->StartFX();
}

void QZPfUISimpleButton::_OnButtonNormal() {
  _StartFxes();
  uisupport::PlayClick();
  // Raised last, after effects and sound have started, so the owner's action may hide this button.
  OnButtonClicked();
}

void QZPfUISimpleButton::_OnButtonDisabled() {
  // A disabled click gives feedback at most: no sound and no OnButtonClicked.
  if (_showEffectOnDisableClick) _StartFxes();
}
