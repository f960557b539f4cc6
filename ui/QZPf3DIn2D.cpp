/*
 * Runs the derived awake step only when the anchor is set; the start and destroy steps run
 * regardless.
 */
#include "ui/QZPf3DIn2D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(QZPf3DIn2D);

void QZPf3DIn2D::Awake() {
  if (_pos3DObject) _MyAwake();
}

tb::Transform* QZPf3DIn2D::GetRootOf3DObject() const {
  tb::Transform* anchor = _pos3DObject.Get();
  return anchor ? anchor : transform();
}
