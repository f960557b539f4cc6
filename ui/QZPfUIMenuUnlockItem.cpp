/*
 * Registers the menu and stores its controller in a handle.
 */
#include "ui/QZPfUIMenuUnlockItem.h"

#include "level/ControllerGame.h"

REGISTER_COMPONENT(QZPfUIMenuUnlockItem);

void QZPfUIMenuUnlockItem::SetController(ControllerGame* c) { _controller = tb::Handle<ControllerGame>(c); }
