// An FX button with a numeric badge that can be shown and hidden: the HUD's
// showroom button (income to claim) and shop button (daily bonus due).
#pragma once

#include "ui/QZUIFxButton.h"

class QZUIFxButtonWithBadge : public QZUIFxButton {
 public:
  int BadgeCount() const { return _badgeCount; }
  // Writes the label only when the count changes.
  void set_BadgeCount(int value);
  void ShowBadge(bool bShow);
  bool IsBadgeVisible() const;

  static void Describe(tb::Fields<QZUIFxButtonWithBadge>& f) {
    f.Inherit<QZUIFxButton>()
        .Add("_badge", &QZUIFxButtonWithBadge::_badge)
        .Add("_textBadgeCount", &QZUIFxButtonWithBadge::_textBadgeCount);
  }

 protected:
  void _MyStart() override;

 private:
  tb::Handle<tb::RectTransform> _badge;
  tb::Handle<tb::Text> _textBadgeCount;
  int _badgeCount = 0;
};
