/*
 * Keeps the count apart from the badge's visibility: writing a count, even 0, neither shows nor
 * hides the badge.
 */
#include "ui/QZUIFxButtonWithBadge.h"

#include "ui/UISupport.h"

REGISTER_COMPONENT(QZUIFxButtonWithBadge);

void QZUIFxButtonWithBadge::set_BadgeCount(int value) {
  if (value == _badgeCount) return;
  _badgeCount = value;
  uisupport::SetText(_textBadgeCount.Get(), std::to_string(value));
}

// Needed because set_BadgeCount skips equal values, so setting 0 at first writes no text.
void QZUIFxButtonWithBadge::_MyStart() { uisupport::SetText(_textBadgeCount.Get(), std::to_string(_badgeCount)); }

void QZUIFxButtonWithBadge::ShowBadge(bool bShow) { uisupport::SetActive(_badge.Get(), bShow); }

bool QZUIFxButtonWithBadge::IsBadgeVisible() const { return uisupport::ActiveSelf(_badge.Get()); }
