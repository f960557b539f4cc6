/*
 * Remembers the last non-null controller it was given, for Controller to hand out.
 */
#include "ui/QZPfUIMenuInitialStory.h"

#include "level/ControllerGame.h"

REGISTER_COMPONENT(QZPfUIMenuInitialStory);

void QZPfUIMenuInitialStory::SetController(ControllerGame* c) {
  if (c) _controller = tb::Handle<ControllerGame>(c);
}
