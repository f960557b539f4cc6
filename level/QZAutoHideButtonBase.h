// What the reward-offer strip needs of a slide-in offer button, which the
// interface implements (QZAutoHideButton): show and hide, the time bar, the
// second description line, and the click action raised with the button,
// after which the button snaps hidden. This base keeps that state.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZAutoHideButtonBase : public tb::Component {
 public:
  // Raised on a click, with the button; the owner fills it.
  tb::Callback<QZAutoHideButtonBase*> OnButtonClicked;

  virtual void Show() { _shown = true; }
  virtual void Hide() { _shown = false; }
  // The time bar: the share of `duration` still left after `elapsed`.
  virtual void SetRemainedTime(float elapsed, float duration) {
    _remainedShare = duration > 0.0f ? 1.0f - elapsed / duration : 0.0f;
  }
  virtual void SetButtonDescription2(const std::string& text) { _description2 = text; }

  // A click as the button reports it: the action, then hidden at once.
  void Click() {
    OnButtonClicked(this);
    Hide();
  }

  bool IsShown() const { return _shown; }
  float RemainedShare() const { return _remainedShare; }
  const std::string& Description2() const { return _description2; }

 protected:
  bool _shown = false;
  float _remainedShare = 0.0f;
  std::string _description2;
};
