/*
 * Runs a figure from its template: creation checks the references and gives each in-place part and
 * its twin a shared ID, which is also their index in _partPair. From then on
 * _currentShowingPartCount is the position in _blocks: the step reveals and the restore move it,
 * and the completeness test and the lookup of the next twins read it. A step is applied either
 * within one call or by routines that drop copies onto the parts, in both cases as previous-part
 * changes, then slots, then post events. Set-up has to succeed first, because without pairs the ID
 * lookups, hints and looks find no in-place part.
 */
#include "blocks/QZPfBlockBuilderBase.h"

#include <unordered_map>
#include <utility>

#include "blocks/BlockHub.h"
#include "blocks/BlockTiming.h"
#include "blocks/QZBlockFinishActionBase.h"
#include "blocks/QZBlockPartGoal.h"
#include "blocks/QZBlockPartPrePostEventBase.h"
#include "blocks/QZPfBlockBuilderMoneyEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"
#include "foundation/Define.h"
#include "foundation/MyDebug.h"
#include "managers/AudioManager.h"
#include "managers/HapticManager.h"

REGISTER_COMPONENT(QZPfBlockBuilderBase);

namespace {

// Parts under a root by object name, in walk order: depth first, the root
// excluded, a node before its children. A second part of a name is skipped
// with its whole sub-tree.
struct PartsByName {
  // Kept beside the map because an unordered_map has no stable order, and the IDs are handed out
  // in this order.
  std::vector<std::pair<std::string, QZBlockPartBase*>> order;
  std::unordered_map<std::string, QZBlockPartBase*> byName;
  std::vector<std::string> duplicates;

  void Walk(const tb::Transform* node) {
    for (int i = 0; i < node->childCount(); ++i) {
      const tb::Transform* child = node->GetChild(i);
      const std::string& name = child->object()->name();
      // The map holds only names of nodes that carry a part. Two plain group nodes may therefore
      // share a name and both are walked, while a plain node named like a part already found is
      // skipped with everything below it.
      if (byName.contains(name)) {
        duplicates.push_back(name);
        continue;
      }
      if (QZBlockPartBase* part = child->GetComponent<QZBlockPartBase>()) {
        byName.emplace(name, part);
        order.emplace_back(name, part);
      }
      // Also reached for a child without a part, so parts may sit at any depth under plain
      // grouping nodes.
      Walk(child);
    }
  }
};

// A null root gives empty lists, which the pairing reports as zero parts.
PartsByName CollectParts(const tb::Transform* root) {
  PartsByName parts;
  if (root) parts.Walk(root);
  return parts;
}

// Goes by component alone: parts of the same name are all listed, since base parts get no ID and
// need no partner.
void CollectBaseParts(const tb::Transform* node, std::vector<tb::Handle<QZBlockPartBase>>& out) {
  for (int i = 0; i < node->childCount(); ++i) {
    const tb::Transform* child = node->GetChild(i);
    if (QZBlockPartBase* part = child->GetComponent<QZBlockPartBase>()) out.emplace_back(part);
    CollectBaseParts(child, out);
  }
}

// Destroys a drop-in copy when its routine ends or dies (builder destroyed
// or deactivated, scene change).
struct DestroyOnExit {
  tb::Handle<tb::SceneObject> object;
  // The routine's frame can also be torn down when no engine is current, and then there is nothing
  // to destroy the copy with.
  ~DestroyOnExit() {
    if (tb::SceneObject* o = object.Get(); o && tb::Engine::HasCurrent()) tb::Destroy(o);
  }
};

}  // namespace

void QZPfBlockBuilderBase::_LogTemplateError(const std::string& what) const {
  MyDebug::LogError("figure " + object()->name() + ": " + what);
}

// A failed set-up leaves the part lists empty, so later loops over pairs and base parts do
// nothing. The pivot's scale is read here, before SetScaleMultiplier can change it, and stays the
// reference for every later factor.
void QZPfBlockBuilderBase::Awake() {
  if (!_SetUp()) return;
  _originalLocalScale = _pivotRotator->localScale();
  CollectBaseParts(_rootBasePart.Get(), _baseBlockParts);
  _PairBlockParts();
}

// The checks run in order and the component handles are stored on the way, so a stop at the goal
// table leaves the ticker already connected but the finish action unset.
bool QZPfBlockBuilderBase::_SetUp() {
  auto stop = [this](const std::string& what) {
    _LogTemplateError(what + "; its set-up stops");
    return false;
  };
  // The required references were reported when the template loaded.
  if (!_pivotRotator || !_centerOfSubSet || _blocks.empty() || !_rootForAnim || !_rootForNoAnim || !_posLever)
    return false;
  for (std::size_t i = 0; i < _blocks.size(); ++i)
    for (std::size_t j = 0; j < _blocks[i].BlockParts.size(); ++j)
      if (!_blocks[i].BlockParts[j].BlockPart)
        return stop("_blocks[" + std::to_string(i) + "].BlockParts[" + std::to_string(j) + "] names no part");
  if (_blockType == QZBlockType::None) return stop("_blockType is None");
  QZPfBlockBuilderMoneyEvent* ticker = GetComponent<QZPfBlockBuilderMoneyEvent>();
  if (!ticker) return stop("no QZPfBlockBuilderMoneyEvent beside the builder");
  _moneyEvent = ticker;
  // The ticker reports to the builder, which passes the tick on through its own OnFireMoneyEvent;
  // listeners can attach there without knowing the ticker. The assignment replaces whatever the
  // ticker's callback held before.
  ticker->OnFireMoneyEvent = tb::Callback<>(this, [this] { _OnFireMoneyEvent(); });
  _blockPartGoal = GetComponent<QZBlockPartGoal>();
  if (!_blockPartGoal) return stop("no QZBlockPartGoal beside the builder");
  _finishAction = GetComponent<QZBlockFinishActionBase>();
  if (!_finishAction) return stop("no QZBlockFinishActionBase beside the builder");
  return true;
}

// Both roots' parts are matched by name in the in-place walk order and get
// IDs 0, 1, ...; each twin is hidden and each in-place part's physics is
// switched off. Unequal counts pair nothing; an in-place part without a
// twin ends the pairing there. Unpaired parts keep QZBlockPartBase::kNoID.
void QZPfBlockBuilderBase::_PairBlockParts() {
  const PartsByName anim = CollectParts(_rootForAnim.Get());
  const PartsByName twins = CollectParts(_rootForNoAnim.Get());
  for (const std::string& name : anim.duplicates)
    _LogTemplateError("a second in-place part named " + name + " is skipped");
  for (const std::string& name : twins.duplicates) _LogTemplateError("a second twin named " + name + " is skipped");
  // The sizes are compared after duplicates were dropped, so a repeated name on one side alone can
  // make the counts differ and leave the whole figure unpaired.
  if (anim.order.empty() || twins.order.empty() || anim.order.size() != twins.order.size()) {
    _LogTemplateError(std::to_string(anim.order.size()) + " in-place parts and " + std::to_string(twins.order.size()) +
                      " twins; no part is paired");
    return;
  }
  for (const auto& [name, part] : anim.order) {
    auto twin = twins.byName.find(name);
    if (twin == twins.byName.end()) {
      _LogTemplateError("in-place part " + name + " has no twin; it and the parts after it stay unpaired");
      break;
    }
    // The size before the push is the index the pair is about to get. Keep the two together:
    // FindNextBlockPartInNoAnim uses a part's ID directly as an index into _partPair.
    const int id = static_cast<int>(_partPair.size());
    part->set_ID(id);
    twin->second->set_ID(id);
    if (twin->second->IsVisible()) twin->second->ShowPartByRender(false);
    part->EnableGravity(false);
    _partPair.push_back({part, twin->second});
  }
  // Catches slots whose part lies outside the in-place root, was skipped as a duplicate or came
  // after the break. Their steps still show and hide them, but no ID lookup finds them and they
  // yield no twin.
  for (std::size_t i = 0; i < _blocks.size(); ++i)
    for (const QZBlockPartShowingInfo& slot : _blocks[i].BlockParts)
      if (const QZBlockPartBase* part = slot.BlockPart.Get(); part && part->ID() == QZBlockPartBase::kNoID)
        _LogTemplateError("step " + std::to_string(i) + " part " + part->object()->name() + " is not paired");
}

void QZPfBlockBuilderBase::Start() {
  for (const auto& part : _baseBlockParts)
    if (part) part->ShowPartByRender(true);
}

// ShowEffectDrop's tweens run on this transform and must not outlive it.
void QZPfBlockBuilderBase::OnDestroy() { tb::Kill(transform()); }

// Touches neither the step counter nor the visibility of the parts; ShowBlockParts is the call
// that resets those.
void QZPfBlockBuilderBase::Cleanup() {
  CleanupPostEvent();
  if (QZBlockFinishActionBase* action = _finishAction.Get()) action->Cleaup();
}

void QZPfBlockBuilderBase::CleanupPostEvent() {
  for (const QZBlockPartInfo& step : _blocks)
    for (const auto& event : step.PostEvent)
      if (event) event->Cleaup();
}

// ---- Steps ----

void QZPfBlockBuilderBase::ShowNextBlockPart(bool inShowroom, bool ignoreEffectOption, bool showShakeEffect) {
  if (IsBlockComplete()) return;
  // This also covers a figure without steps: a count of 0 is not complete, nothing is shown, and
  // the count becomes 1.
  if (_currentShowingPartCount >= 0 && _currentShowingPartCount < GetTotalBlockPartCount()) {
    const QZBlockPartInfo& step = _blocks[_currentShowingPartCount];
    // The last argument keeps the post events in their normal form; only a restore through
    // ShowBlockParts asks for the instant one.
    if (ignoreEffectOption)
      _ShowBlockPartAtOnce(step, inShowroom, showShakeEffect, false);
    else
      StartRoutine(_CoroutineShowBlockPart(step, inShowroom));
  }
  // Counted at once, not when the parts land. With 3 steps and a count of 2, _blocks[2] starts to
  // drop and IsBlockComplete is true while its parts are still falling.
  ++_currentShowingPartCount;
}

void QZPfBlockBuilderBase::_ApplyPreviousPartEvent(const QZBlockPartInfo& step) {
  for (const QZBlockPartShowingInfo& entry : step.PreviousPartEvent)
    if (QZBlockPartBase* part = entry.BlockPart.Get()) part->ShowPartByRender(entry.ShowPart);
}

void QZPfBlockBuilderBase::_ExecutePostEvents(const QZBlockPartInfo& step, bool inShowroom, bool executeInstantly) {
  for (const auto& handle : step.PostEvent) {
    QZBlockPartPrePostEventBase* event = handle.Get();
    // The event is asked with the mode stored at this moment, so a figure meant to be a silhouette
    // has to be switched to that look before its steps are restored.
    if (event && event->CanExecuteEvent(inShowroom, _isSilhouetteMode)) event->ExecutePostEvent(this, executeInstantly);
  }
}

void QZPfBlockBuilderBase::_PlayPartAddedSound() {
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxBlockPartAdded();
  if (HapticManager* haptic = BlockHub::Haptic()) haptic->HapticBlockPartAdded();
}

void QZPfBlockBuilderBase::_ShowPartAddedEffect(QZBlockPartBase* part) {
  BlockHub::ShowEffectBlockPartAdded(part->GetEffectMainPosition());
  part->ShowShakeEffect();
}

// Sound, vibration and effect come once per shown slot, so a step with three shown slots triggers
// them three times within this call. Hidden slots are silent.
void QZPfBlockBuilderBase::_ShowBlockPartAtOnce(const QZBlockPartInfo& step, bool inShowroom, bool showShakeEffect,
                                                bool executeInstantly) {
  _ApplyPreviousPartEvent(step);
  for (const QZBlockPartShowingInfo& slot : step.BlockParts) {
    QZBlockPartBase* part = slot.BlockPart.Get();
    if (!part) continue;
    part->ShowPartByRender(slot.ShowPart);
    if (slot.ShowPart && showShakeEffect) {
      _PlayPartAddedSound();
      _ShowPartAddedEffect(part);
    }
  }
  _ExecutePostEvents(step, inShowroom, executeInstantly);
}

// The step is a copy, so that it stays valid for the routine's whole life.
// Drops are timed from the call, so that frame rounding does not add up.
tb::Routine QZPfBlockBuilderBase::_CoroutineShowBlockPart(QZBlockPartInfo step, bool inShowroom) {
  _ApplyPreviousPartEvent(step);
  const double start = tb::Time::timeAsDouble();
  int drops = 0;
  for (const QZBlockPartShowingInfo& slot : step.BlockParts) {
    QZBlockPartBase* part = slot.BlockPart.Get();
    if (!part) continue;
    if (!slot.ShowPart) {
      part->ShowPartByRender(false);
      continue;
    }
    // Each drop has its own routine because a fall of 0.5 s outlasts the gap of 0.15 s; up to four
    // copies are in the air at once.
    StartRoutine(_CoroutineDropIn(part, kDropInDuration));
    ++drops;
    // The wait is what remains until the next planned moment. If the first wait ended late, at
    // 0.16 s, the second lasts 0.14 s less the tolerance, so the third drop still aims at 0.30 s.
    co_await tb::WaitSeconds(start + kDropInGap * drops - tb::Time::timeAsDouble() - BlockTiming::kTolerance);
  }
  _ExecutePostEvents(step, inShowroom, false);
}

// A visible copy of the part falls from 5 units above onto the part's
// place: it starts there within this call and moves in each following
// frame; on arrival sound and vibration play and the copy goes, then the
// part itself shows with its shake and effect.
tb::Routine QZPfBlockBuilderBase::_CoroutineDropIn(tb::Handle<QZBlockPartBase> part, float duration) {
  QZBlockPartBase* target = part.Get();
  if (!target) co_return;
  // The guard owns the copy from here on, so each way out of the routine, including the early
  // returns below, removes it.
  DestroyOnExit copy{tb::Engine::Current().Instantiate(*target->object(), target->object())};
  if (tb::SceneObject* o = copy.object.Get()) {
    if (QZBlockPartBase* copyPart = o->GetComponent<QZBlockPartBase>()) {
      copyPart->ShowPartByRender(true);
      copyPart->EnableAnimator(false);
    }
    tb::Transform* t = o->transform();
    // A neutral local pose under the target gives the copy the target's own placement, turn and
    // size. This has to come before the detaching; afterwards only the position is set.
    t->set_localPosition(tb::Vec3(0.0f));
    t->set_localRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->set_localScale(tb::Vec3(1.0f));
    t->SetParent(nullptr, true);
    // The offset is added to the position after the copy is detached, so the copy falls in the
    // same direction however the figure is turned.
    const tb::Vec3 start = target->transform()->position() + Define::BlockShowUpFromOffset;
    t->set_position(start);
    float elapsed = 0.0f;
    for (;;) {
      co_await tb::NextFrame();
      // The part or the copy may have gone during the wait, so both handles are read again before
      // t or target is used; t is valid only as long as the copy exists.
      target = part.Get();
      if (!target) co_return;
      if (!copy.object) break;
      elapsed += tb::Time::deltaTime();
      const float progress = BlockTiming::Progress(elapsed, duration);
      // The part's position is read anew each frame, so the copy lands on it even if the figure
      // moves meanwhile. At progress 0.5 over a still figure the copy is 2.5 units above its
      // place.
      t->set_position(start + progress * (target->transform()->position() - start));
      if (progress >= 1.0f) {
        _PlayPartAddedSound();
        break;
      }
    }
  }
  // Also reached when the copy could not be made or vanished in mid-fall: the part still shows
  // with effect and shake, but without the arrival sound.
  if (tb::SceneObject* o = copy.object.Get()) tb::Destroy(o);
  target->ShowPartByRender(true);
  _ShowPartAddedEffect(target);
}

// With 5 steps and a count of 2, steps 0 and 1 are applied and the parts of steps 2 to 4 hidden. A
// part listed in both a shown and a later step ends up hidden, because the later step is handled
// afterwards. A count above the total is stored as given and still counts as complete.
void QZPfBlockBuilderBase::ShowBlockParts(int showingCount, bool inShowroom) {
  if (showingCount < 0) showingCount = GetTotalBlockPartCount();
  // While the loop runs the figure counts as empty, so a post event that asks for the progress
  // sees 0; the real count is set at the end.
  _currentShowingPartCount = 0;
  for (int i = 0; i < GetTotalBlockPartCount(); ++i) {
    const QZBlockPartInfo& step = _blocks[i];
    if (i < showingCount) {
      _ShowBlockPartAtOnce(step, inShowroom, false, true);
    } else {
      // Hides the slots whatever their ShowPart says; the later steps' previous-part changes and
      // post events are left alone.
      for (const QZBlockPartShowingInfo& slot : step.BlockParts)
        if (QZBlockPartBase* part = slot.BlockPart.Get()) part->ShowPartByRender(false);
    }
  }
  _currentShowingPartCount = showingCount;
}

// The first condition keeps a figure without steps from counting as complete before anything was
// revealed.
bool QZPfBlockBuilderBase::IsBlockComplete() const {
  return _currentShowingPartCount > 0 && _currentShowingPartCount >= GetTotalBlockPartCount();
}

// No value means the figure is complete, while an empty list means that a step may remain but has
// no twin to offer. Callers need to tell the two apart.
std::optional<std::vector<tb::Handle<QZBlockPartBase>>> QZPfBlockBuilderBase::FindNextBlockPartInNoAnim() const {
  if (IsBlockComplete()) return std::nullopt;
  std::vector<tb::Handle<QZBlockPartBase>> twins;
  if (_currentShowingPartCount < 0 || _currentShowingPartCount >= GetTotalBlockPartCount()) return twins;
  for (const QZBlockPartShowingInfo& slot : _blocks[_currentShowingPartCount].BlockParts) {
    const QZBlockPartBase* part = slot.BlockPart.Get();
    // Keeps an unpaired part from being used as an index into _partPair.
    if (!part || part->ID() < 0 || part->ID() >= static_cast<int>(_partPair.size())) continue;
    twins.push_back(_partPair[part->ID()].PartWithNoAnim);
  }
  return twins;
}

QZBlockPartBase* QZPfBlockBuilderBase::FindBlockPartByID(int id) const {
  QZBlockPartBase* found = nullptr;
  if (id == QZBlockPartBase::kNoID) return found;
  for (const QZBlockPartInfo& step : _blocks)
    for (const QZBlockPartShowingInfo& slot : step.BlockParts)
      if (QZBlockPartBase* part = slot.BlockPart.Get(); part && part->ID() == id) {
        found = part;
        // Leaves only the innermost loop. The search goes on through the following steps, and a
        // later match replaces this one.
        break;
      }
  return found;
}

QZPfBlockBuilderBase::PieceGoal QZPfBlockBuilderBase::GetNextBlockPartGoal(int openedBlockPartCount,
                                                                           int totalBlockPartCount) const {
  if (const QZBlockPartGoal* goal = _blockPartGoal.Get())
    return goal->GetNextBlockPartGoal(openedBlockPartCount, totalBlockPartCount);
  return QZBlockPartGoal::FallbackGoal();
}

// ---- Look ----

void QZPfBlockBuilderBase::ShowHint(int partID, bool bShow, bool subsetHint) {
  if (QZBlockPartBase* part = FindBlockPartByID(partID)) {
    // The part becomes visible whether the hint is switched on or off; a caller that wants it
    // hidden afterwards has to hide it itself. ShowHintAll leaves visibility alone.
    part->ShowPartByRender(true);
    part->ShowHint(bShow, subsetHint);
  }
}

void QZPfBlockBuilderBase::ShowHint(const std::vector<int>& partIDs, bool bShow, bool subsetHint) {
  for (int id : partIDs) ShowHint(id, bShow, subsetHint);
}

void QZPfBlockBuilderBase::ShowHintAll(bool bShow, bool subsetHint) {
  for (const QZBlockPartPair& pair : _partPair)
    if (QZBlockPartBase* part = pair.PartWithAnim.Get()) part->ShowHint(bShow, subsetHint);
}

void QZPfBlockBuilderBase::ShowBlockVisualSilhoulette() { _ShowBlockVisual(true); }

void QZPfBlockBuilderBase::ShowBlockVisualOriginal() { _ShowBlockVisual(false); }

// Twins keep their material. An event listed in several steps is told once for each of them.
void QZPfBlockBuilderBase::_ShowBlockVisual(bool silhouette) {
  auto look = [silhouette](QZBlockPartBase* part) {
    if (!part) return;
    if (silhouette)
      part->SetMaterialBlack();
    else
      part->SetMaterialOriginal();
  };
  for (const QZBlockPartPair& pair : _partPair) look(pair.PartWithAnim.Get());
  for (const auto& part : _baseBlockParts) look(part.Get());
  for (const QZBlockPartInfo& step : _blocks)
    for (const auto& event : step.PostEvent)
      if (event) event->NotifyBlockPartShowingSilhouette(silhouette);
  if (QZBlockFinishActionBase* action = _finishAction.Get()) action->NotifyBlockShowingSilhouette(silhouette);
  // Set last, so during the notifications IsSilhouetteMode still gives the old mode; the receivers
  // get the new one as their argument.
  _isSilhouetteMode = silhouette;
}

// Parts get the product, events the plain speed, and the finish action both factors. With speed 2
// and a multiplier of 1.5 the parts run at 3, the events get 2 and the action gets 2 and 1.5.
void QZPfBlockBuilderBase::SetAnimationSpeed(float speed) {
  const float partSpeed = speed * _animatiionSpeedMultiplier;
  for (const QZBlockPartPair& pair : _partPair) {
    if (QZBlockPartBase* part = pair.PartWithAnim.Get()) part->SetAnimationSpeed(partSpeed);
    if (QZBlockPartBase* part = pair.PartWithNoAnim.Get()) part->SetAnimationSpeed(partSpeed);
  }
  for (const auto& part : _baseBlockParts)
    if (part) part->SetAnimationSpeed(partSpeed);
  for (const QZBlockPartInfo& step : _blocks)
    for (const auto& event : step.PostEvent)
      if (event) event->SetAnimationSpeed(speed);
  if (QZBlockFinishActionBase* action = _finishAction.Get())
    action->SetAnimationSpeed(speed, _animatiionSpeedMultiplier);
}

void QZPfBlockBuilderBase::ShowBasePart(bool bShow) {
  // Switches the whole sub-tree on or off as objects, separately from the render visibility that
  // Start sets on each part.
  if (tb::Transform* root = _rootBasePart.Get()) root->object()->SetActive(bShow);
}

void QZPfBlockBuilderBase::RecalcutateMeshCenterForParts() {
  for (const QZBlockPartInfo& step : _blocks)
    for (const QZBlockPartShowingInfo& slot : step.BlockParts)
      if (QZBlockPartBase* part = slot.BlockPart.Get()) part->RecalculateMeshCenter();
}

// Includes the twins, whose physics the pairing leaves as it was. Base and unpaired parts are not
// reached.
void QZPfBlockBuilderBase::DisableAllCollider() {
  for (const QZBlockPartPair& pair : _partPair) {
    if (QZBlockPartBase* part = pair.PartWithAnim.Get()) part->EnableGravity(false);
    if (QZBlockPartBase* part = pair.PartWithNoAnim.Get()) part->EnableGravity(false);
  }
}

void QZPfBlockBuilderBase::ShowEffectDrop(const tb::Vec3& posFrom, const tb::Vec3& posTo, const tb::Vec3& scaleFrom,
                                          const tb::Vec3& scaleTo, float duration) {
  // Ends an earlier drop first; otherwise two sets of tweens would write to the same transform. It
  // stops other tweens on the builder's transform as well.
  tb::Kill(transform());
  tb::DOMove(transform(), posTo, duration).From(posFrom);
  tb::DOScale(transform(), scaleTo, duration).From(scaleFrom);
}

// ---- Transform ----

tb::Transform* QZPfBlockBuilderBase::_TurnTransform() const {
  tb::Transform* pivot = _pivotRotator.Get();
  return pivot ? pivot : transform();
}

tb::Vec3 QZPfBlockBuilderBase::GetLocalEulerAngle() const { return _TurnTransform()->localEulerAngles(); }

void QZPfBlockBuilderBase::SetLocalEulerAngle(const tb::Vec3& angle) { _TurnTransform()->set_localEulerAngles(angle); }

// The factor applies to the scale stored in Awake, so calls do not build up: from an original
// scale of 2, a factor of 0.5 gives 1 and a following factor of 1 gives 2 again. Without a pivot
// only the factor is stored.
void QZPfBlockBuilderBase::SetScaleMultiplier(float m) {
  _scaleMultiplier = m;
  if (tb::Transform* pivot = _pivotRotator.Get()) pivot->set_localScale(_originalLocalScale * m);
}

// Static and given a handle, so it can run on another object and outlive the figure. Angles blend
// as plain numbers, not by the shortest way: from 350 to 10 degrees the halfway value is 180.
// Callers wanting the short turn must pass 350 and 370.
tb::Routine QZPfBlockBuilderBase::_CoroutineBlendPose(tb::Handle<QZPfBlockBuilderBase> block, float duration,
                                                      tb::Vec3 beginAngle, tb::Vec3 endAngle, float beginScale,
                                                      float endScale) {
  float elapsed = 0.0f;
  for (;;) {
    // Checked again after each wait, since the figure may have been destroyed in between.
    if (!block) co_return;
    const float t = BlockTiming::Progress(elapsed, duration);
    block->SetScaleMultiplier(beginScale + t * (endScale - beginScale));
    block->SetLocalEulerAngle(tb::LerpUnclamped(beginAngle, endAngle, t));
    if (t >= 1.0f) co_return;
    co_await tb::NextFrame();
    elapsed += tb::Time::deltaTime();
  }
}

// Measured from the transform that turns the figure, at its current pose. A centre at (1, 2, 0)
// and a pivot at (0, 0.5, 0) give (1, 1.5, 0), so the result has to be fetched again after the
// figure is turned or scaled.
tb::Vec3 QZPfBlockBuilderBase::GetOffsetToCenterOfSubSet() const {
  const tb::Transform* center = _centerOfSubSet.Get();
  if (!center) return tb::Vec3(0.0f);
  return center->position() - _TurnTransform()->position();
}

tb::Vec3 QZPfBlockBuilderBase::GetLeverPosition() const {
  const tb::Transform* lever = _posLever.Get();
  return lever ? lever->position() : transform()->position();
}

// ---- Money and finish action ----

QZBlockFinishActionBase* QZPfBlockBuilderBase::FinishAction() const { return _finishAction.Get(); }
QZPfBlockBuilderMoneyEvent* QZPfBlockBuilderBase::MoneyEvent() const { return _moneyEvent.Get(); }
QZBlockPartGoal* QZPfBlockBuilderBase::PartGoal() const { return _blockPartGoal.Get(); }

void QZPfBlockBuilderBase::StartMoneyGenerateEvent() {
  if (QZPfBlockBuilderMoneyEvent* ticker = _moneyEvent.Get()) ticker->StartMoneyEvent();
}

void QZPfBlockBuilderBase::StopMoneyGeneratingEvent() {
  if (QZPfBlockBuilderMoneyEvent* ticker = _moneyEvent.Get()) ticker->StopMoneyEvent();
}

// A figure without a finish action answers false.
bool QZPfBlockBuilderBase::CanExecuteFinishAction(bool inShowroom, bool isSilhouette) const {
  const QZBlockFinishActionBase* action = _finishAction.Get();
  return action && action->CanExecuteFinishAction(inShowroom, isSilhouette);
}

void QZPfBlockBuilderBase::ExecuteBlockFinishAction(bool executeInstantly, OnFinishAction onComplete) {
  QZBlockFinishActionBase* action = _finishAction.Get();
  // On this early return onComplete is not called, so a caller must not wait for it without a
  // finish action.
  if (!onComplete || !action) return;
  // The routine is started on the finish action, not on the builder, so it is tied to that
  // component's life.
  action->StartRoutine(
      action->_CoroutineDelayExecuteFinishAction(this, executeInstantly, std::move(onComplete), kFinishActionDelay));
}

void QZPfBlockBuilderBase::StopFinishAction() {
  if (QZBlockFinishActionBase* action = _finishAction.Get()) action->StopFinishAction();
}
