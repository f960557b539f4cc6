// The interface bases the scenes carry until the interface lands.
#include "engine/core/SceneSingleton.h"
#include "level/QZPfUIInternetCheckerBase.h"
#include "level/QZPfUIInventoryBase.h"
#include "level/QZPfUISettingBase.h"
#include "level/TutorialOverlayBase.h"

REGISTER_COMPONENT(QZPfUISettingBase);
REGISTER_COMPONENT(QZPfUIInventoryBase);
REGISTER_COMPONENT(QZPfUIInternetCheckerBase);
REGISTER_COMPONENT(TutorialOverlayBase);

// SetActive is called only on a real change, so repeating ShowUI(true) on an active panel does
// nothing.
void QZPfUIInventoryBase::ShowUI(bool bShow) {
  if (object()->activeSelf() != bShow) object()->SetActive(bShow);
}

// Reads the same flag that ShowUI compares and sets, so no second visible state can drift from it.
bool QZPfUIInventoryBase::IsVisible() const { return object()->activeSelf(); }

QZPfUIInternetCheckerBase* QZPfUIInternetCheckerBase::Instance() {
  return tb::SceneSingleton<QZPfUIInternetCheckerBase>::Get();
}
