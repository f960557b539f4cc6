/*
 * Switches the daily-bonus entry between its free and video faces by comparing the UTC clock with
 * the next bonus time.
 */
#include "ui/QZPfUIWindowDailyBonusButton.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/UmbGlobal.h"

REGISTER_COMPONENT(QZPfUIWindowDailyBonusButton);

bool QZPfUIWindowDailyBonusButton::IsFreeFaceShown() const {
  const tb::SceneObject* normal = _objRootGetBonusNormal.Get();
  return normal && normal->activeSelf();
}

void QZPfUIWindowDailyBonusButton::_ShowFaces(bool free) {
  if (tb::SceneObject* normal = _objRootGetBonusNormal.Get()) normal->SetActive(free);
  if (tb::SceneObject* ad = _objRootGetBonusWithAD.Get()) ad->SetActive(!free);
}

void QZPfUIWindowDailyBonusButton::UpdateForDailyBonus(const tb::DateTime& nextBonusTime) {
  const tb::DateTime now = tb::DateTime::UtcNow();
  const float remained = static_cast<float>(tb::DateTime::SecondsBetween(now, nextBonusTime));
  // With 90 seconds left the video face shows that time as its price; at the bonus time itself, or
  // later, the free face returns. A remainder of 0 also counts as due.
  if (now < nextBonusTime && remained > 0.0f) {
    ShowModeBonusWithAD();
    SetPrice(UmbGlobal::RemainedTimeToString(remained));
  } else {
    ShowModeDailyBonus();
  }
}
