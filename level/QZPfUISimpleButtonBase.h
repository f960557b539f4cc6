// What the showroom needs of a plain interface button, which the interface
// implements (QZPfUISimpleButton): the action a click raises, the enabled
// state, the title and the point a tutorial hand points at. This base keeps
// the state and title; its centre is its own world position.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "foundation/GameComponentBase.h"

class QZPfUISimpleButtonBase : public GameComponentBase {
 public:
  // Raised on a click; the owner fills it.
  tb::Callback<> OnButtonClicked;

  virtual void SetEnabled(bool bEnable) { _enabled = bEnable; }
  bool IsEnabled() const { return _enabled; }
  const std::string& MainTitle() const { return _mainTitle; }
  virtual void set_MainTitle(const std::string& title) { _mainTitle = title; }
  virtual tb::Vec3 GetCenterPosition() const { return transform()->position(); }

 protected:
  bool _enabled = true;
  std::string _mainTitle;
};
