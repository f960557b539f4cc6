// The interface bases the showroom scene carries until the interface lands.
#include "engine/core/TypeRegistry.h"
#include "level/QZPfUIMoneyBase.h"
#include "level/QZPfUIProgressBarExBase.h"
#include "level/QZPfUISimpleButtonBase.h"

REGISTER_COMPONENT(QZPfUIMoneyBase);
REGISTER_COMPONENT(QZPfUIProgressBarExBase);
REGISTER_COMPONENT(QZPfUISimpleButtonBase);
