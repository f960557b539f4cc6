// The game's stage class, on the stages of every level template; it adds
// nothing to the stage.
#pragma once

#include "level/QZStageBase.h"

class QZStageMyGame : public QZStageBase {
 public:
  static void Describe(tb::Fields<QZStageMyGame>& f) { f.Inherit<QZStageBase>(); }
};
