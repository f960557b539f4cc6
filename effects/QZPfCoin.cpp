/*
 * Saves the body's local pose on waking, pushes and spins the body on request, and brings it back
 * to that pose when the pool resets the coin.
 */
#include "effects/QZPfCoin.h"

#include "engine/core/Transform.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbGlobal.h"

REGISTER_COMPONENT(QZPfCoin);

void QZPfCoin::Awake() {
  tb::Rigidbody* body = _rigidCoin.Get();
  // Without a body the pushes and resets below do nothing either.
  if (!body) return;
  _originalLocalPosition = body->transform()->localPosition();
  _originalLocalRotation = body->transform()->localRotation();
}

void QZPfCoin::AddForce(const tb::Vec3& force) {
  tb::Rigidbody* body = _rigidCoin.Get();
  if (!body) return;
  body->AddForce(force, tb::ForceMode::Force);
  body->AddTorque(RandomGenerator::Instance().GetRange(1.0f, 2.0f) * body->transform()->up(), tb::ForceMode::Force);
}

void QZPfCoin::_Cleanup() {
  tb::Rigidbody* body = _rigidCoin.Get();
  if (!body) return;
  // Stopped as well as moved, so motion from the last use does not carry the coin away again.
  UmbGlobal::StopRigidbody(body);
  body->transform()->set_localPosition(_originalLocalPosition);
  body->transform()->set_localRotation(_originalLocalRotation);
}
