/*
 * Writes a number into a label and places its image on the canvas at a projected world point,
 * shifted by 1 in y and 2 in z; a missing image leaves the position unchanged.
 */
#include "ui/QZPfUICounter.h"

#include "foundation/MyHelper.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUICounter);

void QZPfUICounter::SetUIPositionByWorld(const tb::Vec3& point) {
  tb::Image* image = _rootImage.Get();
  if (!image) return;
  image->transform()->set_localPosition(MyHelper::WorldToCanvasPoint(point + tb::Vec3(0, 1, 2), image->transform()));
}

void QZPfUICounter::SetCount(int count) { uisupport::SetText(_textCount.Get(), std::to_string(count)); }

void QZPfUICounter::ShowCounter(bool bShow) { uisupport::SetActive(_rootImage.Get(), bShow); }

bool QZPfUICounter::IsVisible() const { return uisupport::ActiveSelf(_rootImage.Get()); }
