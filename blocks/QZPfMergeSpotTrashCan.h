// The merge board's trash can: a piece dropped on it is thrown away. Its
// hover effect opens the lid by _angleOffsetOpen and closes it again.
#pragma once

#include "blocks/QZPfMergeSpotBase.h"
#include "engine/math/Euler.h"

class QZPfMergeSpotTrashCan : public QZPfMergeSpotBase {
 public:
  static constexpr float kLidDuration = 0.25f;

  void _MyAwake() override;
  void _MyOnDestroy() override;
  // Once: the lid turns open over 0.25 s (OutBack).
  void StartEffect() override;
  // The lid turns back to its angles from creation over 0.25 s (OutBack).
  void StopEffect() override;
  bool IsTrashCan() const override { return true; }
  bool IsEffectShown() const { return _effectShown; }
  tb::Transform* TrashCanLid() const { return _trashCanLid.Get(); }

  static void Describe(tb::Fields<QZPfMergeSpotTrashCan>& f) {
    f.Inherit<QZPfMergeSpotBase>()
        .Add("_trashCanLid", &QZPfMergeSpotTrashCan::_trashCanLid)
        .Add("_angleOffsetOpen", &QZPfMergeSpotTrashCan::_angleOffsetOpen);
  }

 private:
  tb::Handle<tb::Transform> _trashCanLid;
  tb::Vec3 _angleOffsetOpen{0.0f};
  tb::Vec3 _originalLocalRotation{0.0f};
  bool _effectShown = false;
};
