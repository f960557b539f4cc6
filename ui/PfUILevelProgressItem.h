// One numbered circle of the level-circle row; applies its colour and number
// when it starts and whenever they are set.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PfUILevelProgressItem : public tb::Component {
 public:
  void Start() override { _Apply(); }

  int LevelNumber() const { return _levelNumber; }
  void set_LevelNumber(int n);
  const tb::Color& CircleColor() const { return _circleColor; }
  void set_CircleColor(const tb::Color& c);
  tb::Text* label() const { return _textLevel.Get(); }

  static void Describe(tb::Fields<PfUILevelProgressItem>& f) {
    f.Add("_textLevel", &PfUILevelProgressItem::_textLevel).Add("_imgCircle", &PfUILevelProgressItem::_imgCircle);
  }

 private:
  void _Apply();

  tb::Handle<tb::Text> _textLevel;
  tb::Handle<tb::Image> _imgCircle;
  tb::Color _circleColor{0.5f, 0.5f, 0.5f, 1.0f};
  int _levelNumber = 1;
};
