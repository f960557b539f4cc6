// An aim mark placed over a world point (raised a little towards the viewer).
#pragma once

#include "engine/ui/Image.h"

class QZPfUIAimTarget : public tb::Component {
 public:
  void SetUIPositionByWorld(const tb::Vec3& point);
  void ShowAimTarget(bool bShow);
  bool IsVisible() const;

  static void Describe(tb::Fields<QZPfUIAimTarget>& f) { f.Add("_rootImage", &QZPfUIAimTarget::_rootImage); }

 private:
  tb::Handle<tb::Image> _rootImage;
};
