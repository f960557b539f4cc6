// A pooled 3D money model that hops up and then flies into a UI element
// (a counter), shrinking on the way, and returns itself to its pool when it
// arrives (0.3 s hop + 0.5 s flight, scaled). Nothing pops it yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "managers/IObjectPool.h"

class QZPfEffectMoney3D : public tb::Component, public IObjectPool {
 public:
  // The hop starts wherever the caller placed the effect (posFromWorld is
  // not read). The flight follows the element each frame; once the element is
  // gone it finishes at the last point it had.
  void StartMoving(const tb::Vec3& posFromWorld, tb::RectTransform* targetUI, const tb::Vec3& basePositionInWorld);

  void ObjectPopuped() override {}
  void ObjectReturned() override { _Cleanup(); }
  bool IsObjectUsing() override { return false; }

  void Awake() override;
  void OnDestroy() override;

  const tb::Vec3& originalLocalScale() const { return _originalLocalScale; }

 private:
  tb::Routine _CoroutineStartMove(tb::Handle<tb::RectTransform> targetUI, tb::Vec3 basePositionInWorld,
                                  tb::Vec3 lastTarget);
  void _Cleanup();

  tb::Vec3 _originalLocalScale{1.0f};
  tb::RoutineHandle _move;
};
