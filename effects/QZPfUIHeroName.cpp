/*
 * Keeps a name and a colour and copies them to a label when there is one; the three placing
 * methods bring their point into canvas coordinates and leave the move to _PlaceLabel.
 */
#include "effects/QZPfUIHeroName.h"

#include "engine/core/Transform.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUIHeroName);

void QZPfUIHeroName::set_HeroName(std::string name) {
  _heroName = std::move(name);
  if (tb::RichText* t = _text.Get()) t->set_text(_heroName);
}

void QZPfUIHeroName::set_TextColor(const tb::Color& color) {
  _textColor = color;
  if (tb::RichText* t = _text.Get()) t->set_color(color);
}

void QZPfUIHeroName::SetPositionInWorld(const tb::Vec3& posInWorld) {
  // A canvas point at y = 100 puts the label at y = 32.
  _PlaceLabel(MyHelper::WorldToCanvasPoint(posInWorld, transform()) - tb::Vec3(0.0f, 68.0f, 0.0f));
}

void QZPfUIHeroName::SetPositionInScreen(const tb::Vec3& posInScreen) {
  _PlaceLabel(MyHelper::ScreenToCanvasPoint(posInScreen, transform()));
}

void QZPfUIHeroName::SetPositionInCanvas(const tb::Vec3& posInCanvas) { _PlaceLabel(posInCanvas); }

void QZPfUIHeroName::_PlaceLabel(tb::Vec3 local) {
  tb::RichText* t = _text.Get();
  if (!t) return;
  // Keeps the label in its canvas plane, whatever depth the given point has.
  local.z = 0.0f;
  t->transform()->set_localPosition(local);
}
