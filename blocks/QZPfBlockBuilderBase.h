// The figure under construction: on the root of each figure template, with a
// money ticker, a piece goal table and a finish action beside it. The
// template holds three sub-trees of block parts (base parts, always shown;
// in-place parts, revealed step by step; a same-named hidden twin of each
// in-place part, the template of its draggable copy), paired by name at
// creation. The play field and the build task reveal and restore steps,
// take the twins and goal of the next step and run the ticker; the showroom
// restores whole figures, in silhouette when not owned. It drives its parts,
// the steps' post events and the finish action.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "blocks/QZBlockPartBase.h"
#include "blocks/QZBlockPartPrePostEventBase.h"
#include "engine/core/Callback.h"
#include "foundation/ArchiveStatus.h"
#include "foundation/DescriptorElement.h"
#include "foundation/GameComponentBase.h"

class QZBlockFinishActionBase;
class QZBlockPartGoal;
class QZPfBlockBuilderMoneyEvent;

class QZPfBlockBuilderBase : public GameComponentBase {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;
  using PieceGoal = ArchiveStatus::PieceNeeds;
  using OnFinishAction = tb::Callback<QZPfBlockBuilderBase*>;

  // A part a step shows (ShowPart true) or hides.
  struct QZBlockPartShowingInfo {
    bool ShowPart = true;
    tb::Handle<QZBlockPartBase> BlockPart;
    static void Describe(tb::Fields<QZBlockPartShowingInfo>& f) {
      f.Add("ShowPart", &QZBlockPartShowingInfo::ShowPart).Add("BlockPart", &QZBlockPartShowingInfo::BlockPart);
    }
  };
  // One build step: visibility changes to parts already placed, the step's
  // slots, and the post events it starts. Empty entries are skipped.
  struct QZBlockPartInfo {
    std::vector<QZBlockPartShowingInfo> PreviousPartEvent;
    std::vector<QZBlockPartShowingInfo> BlockParts;
    std::vector<tb::Handle<QZBlockPartPrePostEventBase>> PostEvent;
    static void Describe(tb::Fields<QZBlockPartInfo>& f) {
      f.Add("PreviousPartEvent", &QZBlockPartInfo::PreviousPartEvent)
          .Add("BlockParts", &QZBlockPartInfo::BlockParts,
               [](const std::vector<QZBlockPartShowingInfo>& parts) {
                 return parts.empty() ? std::string("a step of no part: the figure could never be built")
                                      : std::string();
               })
          .Add("PostEvent", &QZBlockPartInfo::PostEvent);
    }
  };
  struct QZBlockPartPair {
    tb::Handle<QZBlockPartBase> PartWithAnim;
    tb::Handle<QZBlockPartBase> PartWithNoAnim;
  };

  static constexpr float kDropInDuration = 0.5f;
  static constexpr float kDropInGap = 0.15f;
  // The finish action starts this long after ExecuteBlockFinishAction.
  static constexpr float kFinishActionDelay = 1.0f;

  // Set-up, stopping (with an error naming the figure and what is missing)
  // at the first unmet condition: pivot and centre, at least one step, a
  // part in every slot, a block type, the two part roots and the lever, the
  // ticker, the goal table, the finish action; then the base parts are
  // listed and the parts paired (see _PairBlockParts).
  void Awake() override;
  // Shows the base parts.
  void Start() override;
  // Kills the builder's tweens. Drop-in copies still falling go with their routines.
  void OnDestroy() override;

  void Cleanup();
  void CleanupPostEvent();

  // Reveals the next step (nothing once complete), then counts it. With
  // ignoreEffectOption the slots show at once (with effect, sound, vibration
  // and shake when showShakeEffect) and the step, post events included, is
  // done inside this call; otherwise slot k drops in from 5 units above,
  // starting 0.15 s x k after the call and taking 0.5 s, and the post events
  // run 0.15 s after the last drop began.
  void ShowNextBlockPart(bool inShowroom, bool ignoreEffectOption, bool showShakeEffect);
  // Shows the first showingCount steps at once (negative: all), their post
  // events in instant form, and hides the later steps' parts.
  void ShowBlockParts(int showingCount, bool inShowroom);
  bool IsBlockComplete() const;
  bool IsBlockEmpty() const { return _currentShowingPartCount <= 0; }
  int GetTotalBlockPartCount() const { return static_cast<int>(_blocks.size()); }
  int CurrentShowingPartCount() const { return _currentShowingPartCount; }

  // The twins of the next step's slots in slot order, unpaired slots
  // skipped; none once complete.
  std::optional<std::vector<tb::Handle<QZBlockPartBase>>> FindNextBlockPartInNoAnim() const;
  // The slot part with that ID, from the last step holding it; null for
  // none, and for kNoID (unpaired parts have no ID).
  QZBlockPartBase* FindBlockPartByID(int id) const;
  // The goal table's goal; {base level + 1: 1} without a table.
  PieceGoal GetNextBlockPartGoal(int openedBlockPartCount, int totalBlockPartCount) const;

  void ShowHint(int partID, bool bShow, bool subsetHint);
  void ShowHint(const std::vector<int>& partIDs, bool bShow, bool subsetHint);
  void ShowHintAll(bool bShow, bool subsetHint);
  void ShowBlockVisualSilhoulette();
  void ShowBlockVisualOriginal();
  bool IsSilhouetteMode() const { return _isSilhouetteMode; }
  void SetAnimationSpeed(float speed);
  void EnableAnimationEvent(bool /*bEnable*/) {}
  void ShowBasePart(bool bShow);
  void RecalcutateMeshCenterForParts();
  void DisableAllCollider();
  void ShowEffectDrop(const tb::Vec3& posFrom, const tb::Vec3& posTo, const tb::Vec3& scaleFrom,
                      const tb::Vec3& scaleTo, float duration);

  // The pivot's local Euler angles (the builder's own without a pivot).
  tb::Vec3 GetLocalEulerAngle() const;
  void SetLocalEulerAngle(const tb::Vec3& angle);
  float GetScaleMultiplier() const { return _scaleMultiplier; }
  void SetScaleMultiplier(float m);
  tb::Vec3 GetOffsetToCenterOfSubSet() const;
  // Blends the figure's angles (per Euler component) and scale factor from
  // the begin to the end values over `duration` seconds of game time: the
  // begin pose within the starting call, then a step each following frame;
  // a duration of 0 or less jumps to the end. Ends early when the figure goes.
  static tb::Routine _CoroutineBlendPose(tb::Handle<QZPfBlockBuilderBase> block, float duration, tb::Vec3 beginAngle,
                                         tb::Vec3 endAngle, float beginScale, float endScale);
  tb::Vec3 GetLeverPosition() const;
  bool IsOverrideDirectionalLight() const { return _overrideDirectionalLight; }
  tb::Vec3 GetOverrideDirectionalLightRotation() const { return _directionLightRotation; }

  void StartMoneyGenerateEvent();
  void StopMoneyGeneratingEvent();
  bool CanExecuteFinishAction(bool inShowroom, bool isSilhouette) const;
  // With a callback and a finish action only: the action's scene starts
  // 1.0 s later and calls onComplete(builder) when done.
  void ExecuteBlockFinishAction(bool executeInstantly, OnFinishAction onComplete);
  void StopFinishAction();

  QZBlockType BlockType() const { return _blockType; }
  tb::Transform* RootBasePart() const { return _rootBasePart.Get(); }
  tb::Transform* RootForAnim() const { return _rootForAnim.Get(); }
  tb::Transform* RootForNoAnim() const { return _rootForNoAnim.Get(); }
  float AnimationSpeedMultiplier() const { return _animatiionSpeedMultiplier; }
  const std::vector<QZBlockPartInfo>& Blocks() const { return _blocks; }
  const std::vector<tb::Handle<QZBlockPartBase>>& BaseBlockParts() const { return _baseBlockParts; }
  // Indexed by part ID.
  const std::vector<QZBlockPartPair>& PartPairs() const { return _partPair; }
  QZBlockFinishActionBase* FinishAction() const;
  QZPfBlockBuilderMoneyEvent* MoneyEvent() const;
  QZBlockPartGoal* PartGoal() const;

  tb::Callback<> OnFireMoneyEvent;
  OnFinishAction OnFinishActionComplete;  // declared; nothing raises it
  bool PlayBlockAnimation = true;

  static void Describe(tb::Fields<QZPfBlockBuilderBase>& f) {
    f.Add("_pivotRotator", &QZPfBlockBuilderBase::_pivotRotator)
        .Required()
        .Add("_centerOfSubSet", &QZPfBlockBuilderBase::_centerOfSubSet)
        .Required()
        .Add("_blockType", &QZPfBlockBuilderBase::_blockType)
        .Add("_rootBasePart", &QZPfBlockBuilderBase::_rootBasePart)
        .Add("_rootForAnim", &QZPfBlockBuilderBase::_rootForAnim)
        .Required()
        .Add("_rootForNoAnim", &QZPfBlockBuilderBase::_rootForNoAnim)
        .Required()
        .Add("_posLever", &QZPfBlockBuilderBase::_posLever)
        .Required()
        .Add("_blocks", &QZPfBlockBuilderBase::_blocks,
             [](const std::vector<QZBlockPartInfo>& steps) {
               return steps.empty() ? std::string("no step: a figure of no part") : std::string();
             })
        .Required()
        .Add("_animatiionSpeedMultiplier", &QZPfBlockBuilderBase::_animatiionSpeedMultiplier)
        .Add("_overrideDirectionalLight", &QZPfBlockBuilderBase::_overrideDirectionalLight)
        .Add("_directionLightRotation", &QZPfBlockBuilderBase::_directionLightRotation)
        .Add("PlayBlockAnimation", &QZPfBlockBuilderBase::PlayBlockAnimation);
  }

 private:
  // Pairs in-place parts and twins by object name (see the source).
  void _PairBlockParts();
  bool _SetUp();
  void _LogTemplateError(const std::string& what) const;
  // A step without drop-ins, done inside the call, post events included
  // (in their instant form for a restore).
  void _ShowBlockPartAtOnce(const QZBlockPartInfo& step, bool inShowroom, bool showShakeEffect, bool executeInstantly);
  tb::Routine _CoroutineShowBlockPart(QZBlockPartInfo step, bool inShowroom);
  tb::Routine _CoroutineDropIn(tb::Handle<QZBlockPartBase> part, float duration);
  static void _ApplyPreviousPartEvent(const QZBlockPartInfo& step);
  void _ExecutePostEvents(const QZBlockPartInfo& step, bool inShowroom, bool executeInstantly);
  // What marks a part's arrival: the sound and vibration; the effect and shake.
  static void _PlayPartAddedSound();
  static void _ShowPartAddedEffect(QZBlockPartBase* part);
  // The silhouette or the original look on the paired and base parts, then
  // the post events and the finish action are told.
  void _ShowBlockVisual(bool silhouette);
  void _OnFireMoneyEvent() { OnFireMoneyEvent(); }
  tb::Transform* _TurnTransform() const;

  tb::Handle<tb::Transform> _pivotRotator;
  tb::Handle<tb::Transform> _centerOfSubSet;
  QZBlockType _blockType = QZBlockType::None;
  tb::Handle<tb::Transform> _rootBasePart;
  tb::Handle<tb::Transform> _rootForAnim;
  tb::Handle<tb::Transform> _rootForNoAnim;
  tb::Handle<tb::Transform> _posLever;
  std::vector<QZBlockPartInfo> _blocks;
  float _animatiionSpeedMultiplier = 1.0f;
  bool _overrideDirectionalLight = false;
  tb::Vec3 _directionLightRotation{0.0f};

  tb::Handle<QZBlockFinishActionBase> _finishAction;
  tb::Handle<QZPfBlockBuilderMoneyEvent> _moneyEvent;
  tb::Handle<QZBlockPartGoal> _blockPartGoal;
  std::vector<tb::Handle<QZBlockPartBase>> _baseBlockParts;
  int _currentShowingPartCount = 0;
  std::vector<QZBlockPartPair> _partPair;
  bool _isSilhouetteMode = false;
  tb::Vec3 _originalLocalScale{1.0f};
  float _scaleMultiplier = 1.0f;
};
