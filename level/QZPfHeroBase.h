// The player's runner body: a body that records its scale pivot's rest
// scale and marks itself as the player at every hand-out.
#pragma once

#include <vector>

#include "level/QZPfAvataBase.h"

class QZPfHeroBase : public QZPfAvataBase {
 public:
  void _InitializeObjectPool() override {
    Cleanup();
    IsPlayer = true;
  }
  void _MyAwake() override;
  void _MyStart() override {}
  void _MyUpdate() override {}

  bool IsPlayer = true;
  const tb::Vec3& OriginalScale() const { return _originalScale; }

  static void Describe(tb::Fields<QZPfHeroBase>& f) {
    f.Inherit<QZPfAvataBase>()
        .Add("_pivotScale", &QZPfHeroBase::_pivotScale)
        .Add("_boneAnimationMouth", &QZPfHeroBase::_boneAnimationMouth);
  }

 private:
  tb::Handle<tb::Transform> _pivotScale;
  std::vector<tb::Handle<tb::Transform>> _boneAnimationMouth;  // the mouth's bones; nothing animates them
  tb::Vec3 _originalScale{1.0f};
};
