/*
 * Turns a lid between its recorded angles and those plus an offset, with tweens keyed to the lid's
 * transform. _effectShown makes start and stop take turns.
 */
#include "blocks/QZPfMergeSpotTrashCan.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZPfMergeSpotTrashCan);

void QZPfMergeSpotTrashCan::_MyAwake() {
  if (tb::Transform* lid = _trashCanLid.Get()) _originalLocalRotation = lid->localEulerAngles();
}

void QZPfMergeSpotTrashCan::_MyOnDestroy() {
  if (tb::Transform* lid = _trashCanLid.Get()) tb::Kill(lid);
}

void QZPfMergeSpotTrashCan::StartEffect() {
  tb::Transform* lid = _trashCanLid.Get();
  if (!lid || _effectShown) return;
  tb::Kill(lid);
  tb::DOLocalRotate(lid, _originalLocalRotation + _angleOffsetOpen, kLidDuration)
      .From(_originalLocalRotation)
      .SetEase(tb::Ease::OutBack);
  _effectShown = true;
}

void QZPfMergeSpotTrashCan::StopEffect() {
  tb::Transform* lid = _trashCanLid.Get();
  if (!lid || !_effectShown) return;
  // Ends an opening turn still under way so that two tweens don't drive the lid; the closing one
  // has no From and sets out from the angle reached.
  tb::Kill(lid);
  tb::DOLocalRotate(lid, _originalLocalRotation, kLidDuration).SetEase(tb::Ease::OutBack);
  _effectShown = false;
}
