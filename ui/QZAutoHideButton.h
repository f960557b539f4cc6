// A button that slides in and out of the screen, with a time bar; it wraps
// the simple button on its own object. The reward-offer trigger slides it
// in, feeds the bar while the offer lasts and slides it out; a click raises
// OnButtonClicked with the button and hides it at once.
#pragma once

#include "engine/ui/Image.h"
#include "level/QZAutoHideButtonBase.h"
#include "ui/QZPfUISimpleButton.h"

class QZAutoHideButton : public QZAutoHideButtonBase {
 public:
  void Awake() override;

  void Show() override;
  void Hide() override;
  void ShowImmediatly();
  void HideImmediatly();
  void SetRemainedTime(float elapsed, float duration) override;
  void SetButtonDescription2(const std::string& str) override;
  tb::Transform* moveObject() const { return _moveObject.Get(); }
  tb::Image* progressFill() const { return _progressFill.Get(); }
  const tb::Vec3& posShow() const { return _posShow; }
  const tb::Vec3& posHide() const { return _posHide; }

  static void Describe(tb::Fields<QZAutoHideButton>& f) {
    f.Add("_moveObject", &QZAutoHideButton::_moveObject)
        .Required()
        .Add("_moveOffset", &QZAutoHideButton::_moveOffset)
        .Add("_durationMove", &QZAutoHideButton::_durationMove)
        .Add("_progressFill", &QZAutoHideButton::_progressFill)
        .Required();
  }

 private:
  void _OnButtonClicked();
  void _SetMovingObjectPosition(float f);

  tb::Handle<tb::Transform> _moveObject;
  tb::Vec3 _moveOffset{0.0f};
  float _durationMove = 1.0f;
  tb::Handle<tb::Image> _progressFill;
  tb::Handle<QZPfUISimpleButton> _button;
  tb::Vec3 _posShow{0.0f};
  tb::Vec3 _posHide{0.0f};
};
