// Small steps the interface's windows share.
#pragma once

#include <string>

#include "engine/core/Transform.h"

namespace gameui {

// The show of the pooled popups: the pivot is activated or hidden; shown
// with effect it scales from zero (applied at once) to its recorded scale
// over 1 s with an out-back ease, after its running tweens are killed.

void ShowPivot(tb::Transform* pivot, bool bShow, bool withEffect, const tb::Vec3& originalScale);

// "{0:00}:{1:00}:{2:00}" of a time in seconds, rounded to the millisecond:
// whole hours, then the minutes and seconds parts.
std::string TimeSpanText(float seconds);

// The hub's button click, when there is a hub.
void PlayButtonClick();

}  // namespace gameui
