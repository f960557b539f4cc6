// A name label placed under a point of the world or the screen, kept for the
// result screens (not pooled): it writes its name and colour to the label and
// sets the label's place in its canvas.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/RichText.h"

class QZPfUIHeroName : public tb::Component {
 public:
  const std::string& HeroName() const { return _heroName; }
  void set_HeroName(std::string name);
  const tb::Color& TextColor() const { return _textColor; }
  void set_TextColor(const tb::Color& color);

  // 68 canvas units below the world point's canvas position.
  void SetPositionInWorld(const tb::Vec3& posInWorld);
  void SetPositionInScreen(const tb::Vec3& posInScreen);
  void SetPositionInCanvas(const tb::Vec3& posInCanvas);

  static void Describe(tb::Fields<QZPfUIHeroName>& f) { f.Add("_text", &QZPfUIHeroName::_text); }

 private:
  void _PlaceLabel(tb::Vec3 local);

  tb::Handle<tb::RichText> _text;
  std::string _heroName;
  tb::Color _textColor = tb::Color::white;
};
