/*
 * Stores the pivot's local scale; without a pivot, OriginalScale stays at 1.
 */
#include "level/QZPfHeroBase.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(QZPfHeroBase);

void QZPfHeroBase::_MyAwake() {
  if (tb::Transform* pivot = _pivotScale.Get()) _originalScale = pivot->localScale();
}
