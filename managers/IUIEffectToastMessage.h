// What the hub needs of the pooled interface toast (kind 10114), which the
// effects implement: the toast is set up, placed and started, then shows
// itself, rises, fades and returns itself to its pool.
#pragma once

#include <string>

#include "engine/math/Color.h"

class IUIEffectToastMessage {
 public:
  virtual ~IUIEffectToastMessage() = default;
  virtual void set_Message(const std::string& /*message*/) {}
  // A negative size is ignored.
  virtual void set_FontSize(float /*size*/) {}
  virtual void set_TextColor(const tb::Color& /*color*/) {}
  // Half the screen width and height.
  virtual void SetPositionToCenter() {}
  virtual void StartEffect(float /*delay*/) {}
};
