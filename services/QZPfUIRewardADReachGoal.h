// The reach-goal reward-ad window: a 30 s offer whose close is reported to
// its owner through OnUIClosing(clicked).
#pragma once

#include "services/QZPfUIRewardADBase.h"

class QZPfUIRewardADReachGoal : public QZPfUIRewardADBase {
 public:
  QZPfUIRewardADReachGoal() { Duration = 30.0f; }
  tb::Callback<bool> OnUIClosing;

  void SetRewardType(QZRewardMainType main, QZRewardSubType sub, float value) {
    set_RewardMainType(main);
    set_RewardSubType(sub);
    set_RewardValue(value);
  }

 protected:
  void _OnClosing(bool bClicked) override { OnUIClosing(bClicked); }
};
