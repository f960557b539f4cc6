// What the splash controller needs of the internet-checker overlay, which
// the interface implements (QZPfUIInternetChecker): the scene's overlay, if
// any, and its start with the blocking flag and the delay of the first check.
#pragma once

#include "engine/core/Component.h"

class QZPfUIInternetCheckerBase : public tb::Component {
 public:
  // The first active overlay of the loaded scenes, kept while it lives; null when there is none.
  static QZPfUIInternetCheckerBase* Instance();

  virtual void InitializeWith(bool /*blockWithNoInternet*/, float /*initialDelay*/) {}
};
