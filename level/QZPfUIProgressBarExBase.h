// What the showroom needs of a progress bar with a text, which the interface
// implements (QZPfUIProgressBarEx): its value and its text. This base keeps
// the value (clamped to [0, 1]) and the text; moving there progressively is
// the interface's.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "foundation/GameComponentBase.h"

class QZPfUIProgressBarExBase : public GameComponentBase {
 public:
  virtual void SetValue(float val, bool /*progressively*/) { _value = std::clamp(val, 0.0f, 1.0f); }
  virtual void SetCustomText(const std::string& str) { _customText = str; }

  float Value() const { return _value; }
  const std::string& CustomText() const { return _customText; }

 protected:
  float _value = 0.0f;
  std::string _customText;
};
