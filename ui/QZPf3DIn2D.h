// A pooled holder for a 3D model shown inside the interface: the model hangs
// under its anchor. The pool hooks and life steps are empty here, for the
// guides built on it.
#pragma once

#include "engine/core/Transform.h"
#include "foundation/GameComponentBase.h"
#include "managers/IObjectPool.h"

class QZPf3DIn2D : public GameComponentBase, public IObjectPool {
 public:
  void Awake() final;
  void Start() final { _MyStart(); }
  void OnDestroy() final { _MyOnDestroy(); }

  void ObjectPopuped() override { _InitializeObjectPool(); }
  void ObjectReturned() override { _CleanupObjectPool(); }
  bool IsObjectUsing() override { return false; }

  // The anchor, or this object's own transform without one.
  tb::Transform* GetRootOf3DObject() const;

  static void Describe(tb::Fields<QZPf3DIn2D>& f) { f.Add("_pos3DObject", &QZPf3DIn2D::_pos3DObject); }

 protected:
  virtual void _InitializeObjectPool() {}
  virtual void _CleanupObjectPool() {}
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyOnDestroy() {}

  tb::Handle<tb::Transform> _pos3DObject;
};
