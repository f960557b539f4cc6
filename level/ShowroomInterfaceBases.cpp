// The showroom's interface bases, registered for tests that stand in for the
// interface; the scene carries the working classes (the content check holds it).
#include "engine/core/TypeRegistry.h"
#include "level/QZPfUIMoneyBase.h"
#include "level/QZPfUIProgressBarExBase.h"
#include "level/QZPfUISimpleButtonBase.h"

REGISTER_COMPONENT(QZPfUIMoneyBase);
REGISTER_COMPONENT(QZPfUIProgressBarExBase);
REGISTER_COMPONENT(QZPfUISimpleButtonBase);
