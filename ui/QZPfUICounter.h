// A count shown over a world point.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Position and visibility act on _rootImage while the number goes to _textCount, so the count can
// be set before the counter is shown or placed.
class QZPfUICounter : public tb::Component {
 public:
  void SetUIPositionByWorld(const tb::Vec3& point);
  void SetCount(int count);
  void ShowCounter(bool bShow);
  bool IsVisible() const;

  static void Describe(tb::Fields<QZPfUICounter>& f) {
    f.Add("_rootImage", &QZPfUICounter::_rootImage).Add("_textCount", &QZPfUICounter::_textCount);
  }

 private:
  tb::Handle<tb::Image> _rootImage;
  tb::Handle<tb::Text> _textCount;
};
