// The interface bases the build task pops, registered so that templates (and
// test stand-ins) can carry them until the interface lands.
#include "engine/core/TypeRegistry.h"
#include "level/QZPfUIImageGuideBase.h"
#include "level/QZPfUIPopupMiddleBonusBase.h"
#include "level/QZPfUITutorialDragAndDropBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZPfUITutorialTapBase.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "level/QZPfUIWindowShopBase.h"
#include "level/QZPfUIWindowShopButtonBase.h"

REGISTER_COMPONENT(QZPfUIImageGuideBase);
REGISTER_COMPONENT(QZPfUIPopupMiddleBonusBase);
REGISTER_COMPONENT(QZPfUITutorialDragAndDropBase);
REGISTER_COMPONENT(QZPfUITutorialReverseMaskBase);
REGISTER_COMPONENT(QZPfUITutorialTapBase);
REGISTER_COMPONENT(QZPfUIWindowBoosterShopBase);
REGISTER_COMPONENT(QZPfUIWindowShopBase);
REGISTER_COMPONENT(QZPfUIWindowShopButtonBase);
