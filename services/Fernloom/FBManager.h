// Starts the app-events SDK when the configuration names an app id, and
// reports the app open once it is up. While the SDK reports the game
// hidden, the game holds a pause of its own ("FBManager"), lifted when it
// is shown again: other pauses (settings, tutorials, ads) stay as they are.
#pragma once

#include "services/Fernloom/FBManagerBase.h"

class FBManager : public FBManagerBase {
 public:
  static constexpr const char* kPauseOwner = "FBManager";

  void Awake() override;
  void OnDestroy() override;

  void InitCallback();
  void OnVisibilityChanged(bool isGameShown);
  bool isEnable() const { return _isEnable; }

 private:
  bool _isEnable = false;
  bool _holdsPause = false;
};
