// A level's building site: the figure, the goal display of its next part,
// the merge board, the drop point and the success positions. The build task
// and the finished-figure task reach the site through it; it forwards the
// board's merge and trash events, makes the draggable copies of the figure's
// next part, sets off the success confetti and otherwise passes calls on to
// the component that does the work (doing nothing when that one is missing).
#pragma once

#include <optional>
#include <vector>

#include "blocks/QZBlockPartBase.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfSubSetDropPosition.h"
#include "blocks/QZPfSubsetGoal.h"
#include "engine/core/Callback.h"
#include "foundation/GameComponentBase.h"
#include "managers/IObjectPool.h"

class QZPfEnvironmentBase : public GameComponentBase, public IObjectPool {
 public:
  using PartList = std::vector<tb::Handle<QZBlockPartBase>>;
  using PieceGoal = QZPfBlockBuilderBase::PieceGoal;
  using QZBlockType = DescriptorElement::QZBlockType;
  // Seconds a new copy takes to grow from nothing at the drop point.
  static constexpr float kShowUpDuration = 0.15f;
  // Spacing of the row along x on which the copies' creation effects go off.
  static constexpr float kCopySpacing = 2.0f;

  // With builder, goal display and board: the board's events are forwarded;
  // with a drop point and success positions (none empty) too: _MyAwake.
  void Awake() override;
  void Start() override { _MyStart(); }

  void ObjectPopuped() override { _InitializeObjectPool(); }
  void ObjectReturned() override { _CleanupObjectPool(); }
  bool IsObjectUsing() override { return false; }
  virtual void _InitializeObjectPool() {}
  virtual void _CleanupObjectPool() { Cleanup(); }
  virtual void _MyAwake() {}
  virtual void _MyStart() {}

  // The board's Cleanup, then the builder's.
  void Cleanup();
  bool Initialize() { return true; }
  // The draggable copies of the next part, cloned from the builder's hidden
  // twins under the play field, on the drag layer, grown at the drop point
  // (the play field's own position without one) and then dropped under
  // physics; each twin cloned goes into targetParts. None without a builder
  // or once the figure is complete; a twin that does not clone is skipped.
  std::optional<PartList> CreateNextBlockParts(PartList& targetParts);
  // False once complete; else the builder's step, then whether it is complete now.
  bool ShowNextBlockPart(bool inShowroom, bool ignoreEffectOption, bool showShakeEffect);
  void ShowBlockParts(bool inShowroom, int partCount, bool showShakeEffect);
  void SetBlockAnimationSpeed(float speed);
  void EnableAnimationEvent(bool bEnable);
  int GetTotalBlockPartCount() const;
  QZBlockType GetCurrentBlockType() const;
  // The fireworks sound and a confetti burst at every success position.
  void ShowSuccessEffect();
  void EnableMerge(bool bEnable);
  void SetBlockPartGoal(const PieceGoal& goal, bool withEffect);
  // The goal shown; null without a goal display or before the first goal.
  const PieceGoal* GetBlockPartGoal() const;
  void RefreshBlockPartGoalStatus();
  // Where copies appear: the drop point, else the play field itself.
  tb::Vec3 DropPoint() const;

  QZPfBlockBuilderBase* BlockBuilder() const { return _blockBuilder.Get(); }
  QZPfSubsetGoal* BlockPartGoal() const { return _blockBuilderSubSetGoal.Get(); }
  QZPfMergeBoard* MergeBoard() const { return _mergeBoard.Get(); }
  QZPfSubSetDropPosition* SubSetDropPosition() const { return _subSetDropPosition.Get(); }
  const std::vector<tb::Handle<tb::Transform>>& SuccessEffectPositions() const { return _posEffectSuccess; }

  tb::Callback<> OnBlockPieceMerged;
  tb::Callback<> OnBlockPieceTrashCanned;

  static void Describe(tb::Fields<QZPfEnvironmentBase>& f) {
    f.Add("_blockBuilder", &QZPfEnvironmentBase::_blockBuilder)
        .Add("_blockBuilderSubSetGoal", &QZPfEnvironmentBase::_blockBuilderSubSetGoal)
        .Add("_mergeBoard", &QZPfEnvironmentBase::_mergeBoard)
        .Add("_subSetDropPosition", &QZPfEnvironmentBase::_subSetDropPosition)
        .Add("_posEffectSuccess", &QZPfEnvironmentBase::_posEffectSuccess);
  }

 private:
  void _OnBlockPieceMerged() { OnBlockPieceMerged(); }
  void _OnBlockPieceTrashCanned() { OnBlockPieceTrashCanned(); }
  // One copy of `source` for place i of n; null when the clone fails.
  QZBlockPartBase* _CreateCopy(const QZBlockPartBase& source, int i, int n, const tb::Vec3& drop);

  tb::Handle<QZPfBlockBuilderBase> _blockBuilder;
  tb::Handle<QZPfSubsetGoal> _blockBuilderSubSetGoal;
  tb::Handle<QZPfMergeBoard> _mergeBoard;
  tb::Handle<QZPfSubSetDropPosition> _subSetDropPosition;
  std::vector<tb::Handle<tb::Transform>> _posEffectSuccess;
};
