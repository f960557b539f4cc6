// A cover shown in every frame in which no rewarded video is ready.
#pragma once

#include "engine/ui/RectTransform.h"

class QZPfUIADLoadChecker : public tb::Component {
 public:
  void Update() override;

  static void Describe(tb::Fields<QZPfUIADLoadChecker>& f) { f.Add("_pivot", &QZPfUIADLoadChecker::_pivot); }

 private:
  tb::Handle<tb::RectTransform> _pivot;
};
