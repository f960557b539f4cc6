// What the build task and the showroom need of the masked tutorial overlay
// (kind 30004, created unpooled), which the interface implements
// (QZPfUITutorialReverseMask): a dark layer with a hole over one interface
// element. When the hole is tapped OnTutorialButtonClicked is raised and the
// overlay destroys itself.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/InstanceList.h"
#include "engine/math/VectorTypes.h"

class QZPfUITutorialReverseMaskBase : public tb::Component {
 public:
  // Enrolled, so that the automatic player finds a shown mask without a scene search.
  QZPfUITutorialReverseMaskBase() { tb::InstanceList<QZPfUITutorialReverseMaskBase>::Enrol(this); }
  virtual void SetUnmaskPositionInCanvas(const tb::Vec3& /*position*/) {}
  virtual void SetHandReverse(bool /*reverse*/) {}
  virtual void SetTutorialDescription(const std::string& /*description*/) {}
  // Game time stands still while true.
  virtual void SetPauseTime(bool /*pause*/) {}
  virtual void StartEffect() {}
  // Where a player taps to go on: the hole's screen position, once it can be tapped; false before.
  virtual bool GetUnmaskScreenPosition(tb::Vec3& /*position*/) const { return false; }

  // The hole was tapped: the action, then the overlay goes.
  void _OnTutorialButtonClicked() {
    tb::Callback<> clicked = OnTutorialButtonClicked;
    clicked();
    tb::Destroy(object());
  }

  tb::Callback<> OnTutorialButtonClicked;
};
