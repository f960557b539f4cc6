/*
 * Stores the number or colour it is given and redraws both the label and the image, whichever of
 * the two setters was called.
 */
#include "ui/PfUILevelProgressItem.h"

#include "ui/UISupport.h"

REGISTER_COMPONENT(PfUILevelProgressItem);

void PfUILevelProgressItem::set_LevelNumber(int n) {
  _levelNumber = n;
  _Apply();
}

void PfUILevelProgressItem::set_CircleColor(const tb::Color& c) {
  _circleColor = c;
  _Apply();
}

void PfUILevelProgressItem::_Apply() {
  uisupport::SetText(_textLevel.Get(), std::to_string(_levelNumber));
  if (_imgCircle) _imgCircle->set_color(_circleColor);
}
