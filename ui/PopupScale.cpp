/*
 * Switches a popup's pivot on or off and, on request, restarts its scale-in from zero.
 */
#include "ui/PopupScale.h"

#include "engine/tween/Tweens.h"
#include "ui/UISupport.h"

namespace popupscale {

void ShowPivot(tb::Transform* pivot, const tb::Vec3& originalScale, bool bShow, bool withEffect) {
  if (!pivot) return;
  uisupport::SetActive(pivot->object(), bShow);
  if (!bShow || !withEffect) return;
  // A scale tween left from an earlier show would compete with the new one.
  tb::Kill(pivot);
  tb::DOScale(pivot, originalScale, 1.0f).From(tb::Vec3(0.0f)).SetEase(tb::Ease::OutBack);
}

}  // namespace popupscale
