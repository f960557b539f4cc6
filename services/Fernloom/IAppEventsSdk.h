// The app-events SDK the kit starts: initialisation with a completion and a
// callback telling whether the game is shown or hidden, and the app-open
// report. The base is this platform's "no SDK": it completes at once without
// ever being initialised.
#pragma once

#include <functional>

class IAppEventsSdk {
 public:
  virtual ~IAppEventsSdk() = default;
  virtual bool IsInitialized() const { return false; }
  virtual void Init(std::function<void()> done, std::function<void(bool /*isGameShown*/)> /*visibility*/) {
    if (done) done();
  }
  virtual void ActivateApp() {}
};
