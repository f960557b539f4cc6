// The common two-faced button of menus, popups and the showroom: an enabled
// and a disabled face, a title and two descriptions, and the click effects
// that sit on its own object. A click on the enabled face plays the effects
// and the click sound and raises OnButtonClicked, which the owner fills.
#pragma once

#include <string>
#include <vector>

#include "effects/QZFXBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/QZPfUISimpleButtonBase.h"

class QZPfUISimpleButton : public QZPfUISimpleButtonBase {
 public:
  using GameComponentBase::ShowObject;

  void Awake() override;
  void Start() override { _MyStart(); }

  void SetEnabled(bool bEnabled) override;
  bool GetEnabled() const { return _enabled; }
  void _UpdateUIEnabled();

  void set_MainTitle(const std::string& title) override;
  const std::string& Description1() const { return _description1; }
  void set_Description1(const std::string& text);
  const std::string& Description2() const { return _description2; }
  void set_Description2(const std::string& text);
  void ShowMainTitle(bool bShow);

  // On the pivot: shown with effect also starts the click effects.
  void ShowObject(bool bShow, bool withEffect) override;
  bool IsVisible() const override;
  tb::Vec3 GetCenterPosition() const override;

  void _OnButtonNormal();
  void _OnButtonDisabled();

  tb::Button* normalFace() const { return _btnNormal.Get(); }
  tb::Button* disabledFace() const { return _btnDisabled.Get(); }

  static void Describe(tb::Fields<QZPfUISimpleButton>& f);

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  void _StartFxes();

 private:
  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::Button> _btnNormal;
  tb::Handle<tb::Button> _btnDisabled;
  tb::Handle<tb::Text> _textMainTitle;
  tb::Handle<tb::Text> _textDescription1;
  tb::Handle<tb::Text> _textDescription2;
  tb::Handle<tb::RectTransform> _posCenter;
  bool _showEffectOnDisableClick = true;
  std::string _description1;
  std::string _description2;
  std::vector<tb::Handle<QZFXBase>> _fxes;
};
