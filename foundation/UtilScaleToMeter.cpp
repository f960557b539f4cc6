/*
 * Multiplies the local scale captured in Awake by the size factor, so repeated sizes replace one
 * another instead of compounding.
 */
#include "foundation/UtilScaleToMeter.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(UtilScaleToMeter);

void UtilScaleToMeter::SetSize(const tb::Vec3& value) {
  _size = value;
  _UpdateUISize();
}

void UtilScaleToMeter::Awake() { _originalLocalScale = transform()->localScale(); }

void UtilScaleToMeter::_UpdateUISize() { transform()->set_localScale(_originalLocalScale * _size); }
