/*
 * Switches one list of objects on, then another off, passing over handles that are unset or gone.
 */
#include "blocks/QZBlockPartPrePostEventVisibility.h"

#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventVisibility);

void QZBlockPartPrePostEventVisibility::_ExecuteEventVisibility() {
  for (const auto& t : _visibleShow)
    if (t) t->object()->SetActive(true);
  for (const auto& t : _visibleHide)
    if (t) t->object()->SetActive(false);
}
