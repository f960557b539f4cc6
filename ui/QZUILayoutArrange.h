// Spreads the active direct children of a UI rectangle evenly along its
// width (first at 0, last at the width; a single one at the width). The
// children are collected once, at creation; the level progress bar lays out
// its slots with it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class QZUILayoutArrange : public tb::Component {
 public:
  void Awake() override;
  void LayoutHorizontalUniformly();

 private:
  tb::Handle<tb::RectTransform> _rectTransform;
  std::vector<tb::Handle<tb::RectTransform>> _items;
};
