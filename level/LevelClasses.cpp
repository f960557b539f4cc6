// Registrations of the header-only level, stage and task classes.
#include "level/QZLevelMapMyGame.h"
#include "level/QZStageMyGame.h"
#include "level/QZTaskSample.h"

REGISTER_COMPONENT(QZLevelMapMyGame);
REGISTER_COMPONENT(QZStageMyGame);
REGISTER_COMPONENT(QZTaskSample);
