/*
 * Shows popups, formats times and plays the click sound for windows, holding no state of its own.
 */
#include "ui/UIHelpers.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "level/LevelHub.h"
#include "managers/AudioManager.h"

namespace gameui {

void ShowPivot(tb::Transform* pivot, bool bShow, bool withEffect, const tb::Vec3& originalScale) {
  if (!pivot) return;
  pivot->object()->SetActive(bShow);
  if (!bShow || !withEffect) return;
  // An older scale tween left running would write the same scale as the new one.
  tb::Kill(pivot);
  tb::DOScale(pivot, originalScale, 1.0f).From(tb::Vec3(0.0f)).SetEase(tb::Ease::OutBack);
}

std::string TimeSpanText(float seconds) {
  // Rounding comes before the split, so 59.9996 s gives 00:01:00, while 3725.4 s gives 3725 whole
  // seconds and 01:02:05.
  const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
  const long long whole = ms / 1000;
  return tb::Format("{0:00}:{1:00}:{2:00}", whole / 3600, whole / 60 % 60, whole % 60);
}

void PlayButtonClick() {
  if (AudioManager* audio = LevelHub::Get(&Managers::Audio)) audio->PlaySfxButtonClick();
}

}  // namespace gameui
