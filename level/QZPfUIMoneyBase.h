// What the showroom needs of a money or gem counter, which the interface
// implements (QZPfUIMoney): the amount it shows, where its icon stands and
// the icon's pulse after a gain. This base only keeps the amount; it has no
// icon (zero vector) and no pulse.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"
#include "foundation/GameComponentBase.h"

class QZPfUIMoneyBase : public GameComponentBase {
 public:
  float Money() const { return _money; }
  virtual void set_Money(float value) { _money = value; }
  virtual tb::Vec3 GetMoneyIconPosition() const { return tb::Vec3(0.0f); }
  virtual void ShowMoneyEarningEffect() {}

 protected:
  float _money = 0.0f;
};
