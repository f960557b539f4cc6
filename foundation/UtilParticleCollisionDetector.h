// Forwards the particle hits of its object's particle system to a receiver
// object: every component there that takes particle hits gets the same call.
// A hit on the receiver itself is not forwarded.
#pragma once

#include "engine/core/SceneObject.h"

// A component that takes particle hits: `other` is the object a particle hit.
class IParticleCollisionHandler {
 public:
  virtual ~IParticleCollisionHandler() = default;
  virtual void OnParticleCollision(tb::SceneObject& other) = 0;
};

class UtilParticleCollisionDetector : public tb::Component, public IParticleCollisionHandler {
 public:
  tb::Handle<tb::SceneObject> _receiver;  // set on the template

  void OnParticleCollision(tb::SceneObject& other) override;

  static void Describe(tb::Fields<UtilParticleCollisionDetector>& f) {
    f.Add("_receiver", &UtilParticleCollisionDetector::_receiver);
  }
};
