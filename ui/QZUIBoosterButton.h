// A HUD booster button: the simple button with a count badge (never
// negative), a border that pulses while the booster runs and a small add (+)
// button whose click raises OnButtonAdd. The HUD writes badge, title and border.
#pragma once

#include "engine/ui/Image.h"
#include "ui/QZPfUISimpleButton.h"

class QZUIBoosterButton : public QZPfUISimpleButton {
 public:
  tb::Callback<> OnButtonAdd;

  int BadgeCount() const { return _badgeCount; }
  void set_BadgeCount(int value);
  void SetMainTitle(const std::string& str) { set_MainTitle(str); }
  void ShowBorderEffect(bool bShow);
  bool IsBorderEffectShown() const;

  void OnDestroy() override;
  void _OnButtonAdd();

  tb::Text* badgeLabel() const { return _textBadge.Get(); }

  static void Describe(tb::Fields<QZUIBoosterButton>& f);

 protected:
  void _MyAwake() override;
  void _MyStart() override;

 private:
  tb::Handle<tb::Text> _textBadge;
  tb::Handle<tb::Image> _imageButtonBorderEffect;
  tb::Handle<tb::Button> _buttonAdd;
  int _badgeCount = 0;
};
