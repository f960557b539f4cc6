// What the play-scene controller needs of the analytics wrapper, which the
// publisher services implement (AnalyticsWrapper): the progression events of
// a level's start, clear and failure. The scene's wrapper is found on first
// use; without one Instance() is null and callers send nothing.
#pragma once

#include "engine/core/Component.h"

class AnalyticsWrapperBase : public tb::Component {
 public:
  // The first active wrapper of the loaded scenes, kept while it lives; null for none.
  static AnalyticsWrapperBase* Instance();

  virtual void AddLogEventLevelStart(int /*level*/, float /*value*/) {}
  virtual void AddLogEventLevelComplete(int /*level*/, float /*value*/) {}
  virtual void AddLogEventLevelFail(int /*level*/, int /*task*/, int /*failCount*/, float /*value*/) {}
};
