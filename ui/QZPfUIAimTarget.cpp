/*
 * Projects a world point, shifted by 1 in y and 2 in z, into canvas space and places the mark
 * image there; without an image the move does nothing.
 */
#include "ui/QZPfUIAimTarget.h"

#include "foundation/MyHelper.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIAimTarget);

void QZPfUIAimTarget::SetUIPositionByWorld(const tb::Vec3& point) {
  tb::Image* image = _rootImage.Get();
  if (!image) return;
  image->transform()->set_localPosition(MyHelper::WorldToCanvasPoint(point + tb::Vec3(0, 1, 2), image->transform()));
}

void QZPfUIAimTarget::ShowAimTarget(bool bShow) { uisupport::SetActive(_rootImage.Get(), bShow); }

bool QZPfUIAimTarget::IsVisible() const { return uisupport::ActiveSelf(_rootImage.Get()); }
