// The game's level class, on the root of every level template; it adds
// nothing to the level map.
#pragma once

#include "level/QZLevelMapBase.h"

class QZLevelMapMyGame : public QZLevelMapBase {
 public:
  void _MyAwake() override {}

  static void Describe(tb::Fields<QZLevelMapMyGame>& f) { f.Inherit<QZLevelMapBase>(); }
};
