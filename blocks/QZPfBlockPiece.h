// A merge-board piece of one level (1 to 12): a pooled token, one template
// and pool per level (kinds 1101 to 1112). Merge spots and the goal display
// take it from the pool, place it and show its "{0}/{1}" count label; the
// build task moves collected pieces with MoveTo.
#pragma once

#include "blocks/QZDragPosition.h"
#include "engine/render/ColorField.h"
#include "engine/render/Label3D.h"
#include "foundation/DescriptorElement.h"
#include "managers/IObjectPool.h"

class QZPfBlockPiece : public QZDragPosition, public IObjectPool {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  static constexpr float kResetDuration = 0.25f;
  static constexpr float kShowupDuration = 0.25f;

  // With a label and a level: refreshes and hides the label and records the local scale.
  void Awake() override;
  void OnDestroy() override;

  void ObjectPopuped() override {}
  // Label hidden, counts 0 (reads "0/0"), white, tweens killed, scale restored.
  void ObjectReturned() override { _CleanupObjectPool(); }
  bool IsObjectUsing() override { return false; }
  void _InitializeObjectPool() {}
  void _CleanupObjectPool();

  QZBlockPieceType BlockPieceType() const { return _blockPieceType; }
  void ShowCount(bool bShow);
  void _UpdateUICount();
  void SetCountColor(const tb::Color& col);
  void SetCounTotal(int cnt);
  // Pulses when showEffectAtIncrease and cnt grew.
  void SetCountCurrent(int cnt, bool showEffectAtIncrease);
  int CountTotal() const { return _countTotal; }
  int CountCurrent() const { return _countCurrent; }
  void _ShowEmphasisEffect();
  // Back to the parent's origin at the recorded scale: over 0.25 s with
  // withEffect, else at once.
  void ResetLocalTransform(bool withEffect);
  // Grows from zero to the recorded scale over 0.25 s.
  void ShowShowupEffect();
  // To the world position over max(duration, 0.01) s.
  void MoveTo(const tb::Vec3& posInWorld, float duration);
  tb::Vec3 OriginalLocalScale() const { return _originalLocalScale; }
  tb::Label3D* TextCount() const;

  static void Describe(tb::Fields<QZPfBlockPiece>& f) {
    f.Add("_rootText", &QZPfBlockPiece::_rootText)
        .Required()
        .Add("_textCount", &QZPfBlockPiece::_textCount)
        .Required()
        .Add("_blockPieceType", &QZPfBlockPiece::_blockPieceType);
  }

 private:
  tb::Handle<tb::Transform> _rootText;
  tb::Handle<tb::Label3D> _textCount;
  QZBlockPieceType _blockPieceType = QZBlockPieceType::None;
  int _countTotal = 0;
  int _countCurrent = 0;
  tb::Vec3 _originalLocalScale{1.0f};
};
