// The hub's live values for the run state and the economy formulas: the
// current virtual level, the income level, the speed-up booster's time and
// the opened steps, read from the hub's managers at each call (the neutral
// values while there is no hub or it lacks the manager). The hub installs
// one at set-up.
#pragma once

#include "foundation/IGameReads.h"

class HubGameReads final : public IGameReads {
 public:
  int GetCurrentVirtualLevelIndex() const override;
  int UpgradeLevelIncome() const override;
  float BoosterSpeedUpRemainedTime() const override;
  int OpenedBlockPartCount() const override;
};
