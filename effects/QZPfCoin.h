// A pooled physics coin that can be pushed and spun; every hand-out puts it
// back at rest in the pose it had when created. Nothing pops it yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "managers/IObjectPool.h"

class QZPfCoin : public tb::Component, public IObjectPool {
 public:
  // A push, and a spin about the coin's own up by a random 1..2.
  void AddForce(const tb::Vec3& force);

  void ObjectPopuped() override { _Cleanup(); }
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }
  void _InitializeObjectPool() { _Cleanup(); }

  void Awake() override;

  tb::Rigidbody* body() const { return _rigidCoin.Get(); }

  static void Describe(tb::Fields<QZPfCoin>& f) { f.Add("_rigidCoin", &QZPfCoin::_rigidCoin); }

 private:
  void _Cleanup();

  tb::Handle<tb::Rigidbody> _rigidCoin;
  tb::Vec3 _originalLocalPosition{0.0f};
  tb::Quat _originalLocalRotation{1, 0, 0, 0};
};
