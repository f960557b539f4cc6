// What the game needs of the publisher kit's root, which the publisher
// services implement (KXManager, created before the first scene and kept
// across scenes): the two ad settings the splash writes, and the start and
// finish of each level that the analytics wrapper reports. Without a kit root
// Instance() is null and the splash goes on without it.
#pragma once

#include "engine/core/Component.h"

class KXManagerBase : public tb::Component {
 public:
  // Whether the end of a rewarded video restarts the kit's interstitial delay.
  enum class BooleanOverride : int { NoOverride = 0, True = 1, False = 2 };

  // The first active kit root of the loaded scenes, kept while it lives; null for none.
  static KXManagerBase* Instance();

  // The kit ad manager's rewardedResetDelayOverride.
  virtual void set_rewardedResetDelayOverride(BooleanOverride /*value*/) {}
  // The kit configuration's InterstitialInterval, seconds.
  virtual void set_InterstitialInterval(float /*seconds*/) {}

  // A level's start and finish; the kit ignores a start or finish out of turn.
  virtual void OnGameStarted(int /*level*/) {}
  virtual void OnGameFinished(bool /*win*/) {}
  // Opens the kit's settings window (languages, data privacy, version).
  virtual void ShowSettingWindow() {}
};
