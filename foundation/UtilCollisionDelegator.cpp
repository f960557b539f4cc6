/*
 * Registers the component and answers a lookup through an empty delegator with null, logging it
 * once.
 */
#include "foundation/UtilCollisionDelegator.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(UtilCollisionDelegator);

std::nullptr_t UtilCollisionDelegator::_ReportEmpty() const {
  if (!_reported) tb::LogError("UtilCollisionDelegator on " + object()->Path() + " names no object");
  _reported = true;
  return nullptr;
}
