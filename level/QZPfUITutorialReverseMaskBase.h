// What the showroom and the build task need of the masked tutorial overlay
// (kind 30004, made unpooled by ObjectPoolManager::CreateUITutorialReverseMask),
// which the interface implements (QZPfUITutorialReverseMask): the hole over
// a target, the hand, a text, pausing game time while it shows, its start,
// and the action raised when the hole is tapped, after which it destroys
// itself. Every operation does nothing here. An implementation that pauses
// time holds its pause only while it lives, so a scene change cannot leave
// the game paused.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Euler.h"

class QZPfUITutorialReverseMaskBase : public tb::Component {
 public:
  tb::Callback<> OnTutorialButtonClicked;

  // The interface world position of the hole.
  virtual void SetUnmaskPositionInCanvas(const tb::Vec3& /*position*/) {}
  virtual void SetHandReverse(bool /*bReverse*/) {}
  virtual void SetTutorialDescription(const std::string& /*description*/) {}
  virtual void SetPauseTime(bool /*bPause*/) {}
  virtual void StartEffect() {}
};
