// Registrations of the header-only obstacle kinds and item markers of a runner course.
#include "level/PfItemBase.h"
#include "level/PfPickableBase.h"
#include "level/QZPfObstacleItemBase.h"
#include "level/QZPfObstacleMoney.h"
#include "level/QZPfObstacleStatic.h"

REGISTER_COMPONENT(QZPfObstacleItemBase);
REGISTER_COMPONENT(QZPfObstacleMoney);
REGISTER_COMPONENT(QZPfObstacleStatic);
REGISTER_COMPONENT(PfItemBase);
REGISTER_COMPONENT(PfPickableBase);
