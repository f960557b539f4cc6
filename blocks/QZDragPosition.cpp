/*
 * Gives an object's world position as its centre, or the origin without a transform.
 */
#include "blocks/QZDragPosition.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(QZDragPosition);

tb::Vec3 QZDragPosition::GetCenterPosition() const { return transform() ? transform()->position() : tb::Vec3(0.0f); }
