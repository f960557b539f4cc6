/*
 * Registers the reach-goal window, whose own behaviour is inline in its header.
 */
#include "services/QZPfUIRewardADReachGoal.h"

REGISTER_COMPONENT(QZPfUIRewardADReachGoal);
