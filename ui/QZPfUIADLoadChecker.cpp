/*
 * Polls the ad manager every frame; without a manager the cover stays on, as it does for an
 * unloaded video.
 */
#include "ui/QZPfUIADLoadChecker.h"

#include "managers/ADManagerBase.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIADLoadChecker);

void QZPfUIADLoadChecker::Update() {
  if (!_pivot) return;
  ADManagerBase* ad = uisupport::AD();
  uisupport::SetActive(_pivot.Get(), !(ad && ad->IsRewardLoaded()));
}
