/*
 * Joins the block builder, the merge board, the goal display and the drop point into one play
 * field. CreateNextBlockParts asks the builder which parts come next and drops a draggable clone
 * of each, while ShowNextBlockPart advances the builder itself. Most other methods pass a call on
 * to one of these components and do nothing, or return a neutral value, when it is not set.
 */
#include "level/QZPfEnvironmentBase.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/TagName.h"
#include "level/LevelHub.h"
#include "managers/IEffectBurst.h"

REGISTER_COMPONENT(QZPfEnvironmentBase);

void QZPfEnvironmentBase::Awake() {
  QZPfMergeBoard* board = _mergeBoard.Get();
  if (!_blockBuilder || !_blockBuilderSubSetGoal || !board)
    return tb::LogError("play field " + object()->name() + ": the builder, goal display or board is not set");
  // Attached before the second check, so a field without a drop point still hears its board,
  // though _MyAwake does not run.
  board->OnBlockPieceMerged = tb::Callback<>(this, [this] { _OnBlockPieceMerged(); });
  board->OnBlockPieceTrashCanned = tb::Callback<>(this, [this] { _OnBlockPieceTrashCanned(); });
  // The emptiness test is needed because all_of is true for an empty list.
  const bool positions = !_posEffectSuccess.empty() &&
                         std::all_of(_posEffectSuccess.begin(), _posEffectSuccess.end(),
                                     [](const tb::Handle<tb::Transform>& t) { return static_cast<bool>(t); });
  if (!_subSetDropPosition || !positions)
    return tb::LogError("play field " + object()->name() + ": the drop point or a success position is not set");
  _MyAwake();
}

void QZPfEnvironmentBase::Cleanup() {
  if (QZPfMergeBoard* board = _mergeBoard.Get()) board->Cleanup();
  if (QZPfBlockBuilderBase* builder = _blockBuilder.Get()) builder->Cleanup();
}

tb::Vec3 QZPfEnvironmentBase::DropPoint() const {
  const QZPfSubSetDropPosition* drop = _subSetDropPosition.Get();
  // Falls back to the field's own position when no drop point is set.
  return drop ? drop->GetSubSetDropPosition() : transform()->position();
}

// Returns nullopt when the builder has nothing to offer, but an empty list when there were parts
// and none could be cloned. Sources are appended to targetParts without clearing it, in the same
// order as the returned copies.
std::optional<QZPfEnvironmentBase::PartList> QZPfEnvironmentBase::CreateNextBlockParts(PartList& targetParts) {
  const QZPfBlockBuilderBase* builder = _blockBuilder.Get();
  if (!builder) return std::nullopt;
  const std::optional<PartList> sources = builder->FindNextBlockPartInNoAnim();
  if (!sources || sources->empty()) return std::nullopt;
  if (AudioManager* audio = LevelHub::Get(&Managers::Audio)) audio->PlaySfxBlockPartCreated();
  const int n = static_cast<int>(sources->size());
  const tb::Vec3 drop = DropPoint();
  PartList copies;
  for (int i = 0; i < n; ++i) {
    QZBlockPartBase* source = (*sources)[static_cast<std::size_t>(i)].Get();
    QZBlockPartBase* copy = source ? _CreateCopy(*source, i, n, drop) : nullptr;
    // A failed clone skips its source too, so copies and targets stay paired.
    if (!copy) continue;
    copies.emplace_back(copy);
    targetParts.emplace_back(source);
    // The copy itself appears at the drop point, grows, then falls.
    copy->transform()->set_position(drop);
    // _CreateCopy left gravity on; it is held off while the copy grows, so that the copy doesn't
    // fall before the callback turns it back on.
    copy->EnableGravity(false);
    copy->ShowEffectShowUp(kShowUpDuration,
                           tb::Callback<QZBlockPartBase*>(copy, [](QZBlockPartBase* p) { p->EnableGravity(true); }));
  }
  return copies;
}

// Returns null when the clone carries no part component, after destroying that clone so it doesn't
// stay in the scene.
QZBlockPartBase* QZPfEnvironmentBase::_CreateCopy(const QZBlockPartBase& source, int i, int n, const tb::Vec3& drop) {
  tb::SceneObject* clone = tb::Engine::Current().Instantiate(*source.object(), object());
  QZBlockPartBase* copy = clone ? clone->GetComponent<QZBlockPartBase>() : nullptr;
  if (!copy) {
    tb::LogError("play field " + object()->name() + ": the part " + source.object()->name() + " did not clone");
    if (clone) tb::Destroy(clone);
    return nullptr;
  }
  // Break-up pieces inside a part ride on bodies of their own; a copy falls
  // as one piece, and its own pieces would push it away.
  for (const tb::Rigidbody* body : clone->GetComponentsInChildren<tb::Rigidbody>(true))
    if (body->object() != clone)
      for (tb::Collider* c : body->object()->GetComponents<tb::Collider>()) c->set_enabled(false);
  copy->ResetBoneTransform(source.GetOriginalBoneTransform());
  // The drag ray looks for this layer; without it the copy could not be picked up.
  copy->SetLayer(tb::Layers::NameToLayer(TagName::LayerTouchByDrag));
  // The lossy scale includes the source's parents, which the clone doesn't share.
  copy->ResetOriginalScale(source.GetLossyScale());
  copy->transform()->set_rotation(source.transform()->rotation());
  copy->SetScale(source.ScaleOfCopyObject());
  const tb::Vec3 c = source.CenterOffsetFromPivot();
  // Sideways offset within the row: a single copy gets 0, and three get -2, kCopySpacing - 2 and 2
  // * kCopySpacing - 2.
  const float row = kCopySpacing * static_cast<float>(i) + 1.0f - static_cast<float>(n);
  // Taking off the centre offset puts the copy's centre, not its pivot, at the drop point: with a
  // drop height of 3 and an offset of 0.5 the pivot goes to 2.5. The creation effect below bursts
  // from this place, before CreateNextBlockParts moves the copy.
  copy->transform()->set_position(tb::Vec3(drop.x - c.x + row, drop.y - c.y, drop.z - c.z));
  if (ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool))
    LevelHub::StartEffectAt(pool->PopupEffectBlockPartCreated<IEffectBurst>(nullptr), copy->GetCenterPosition());
  // The drag installer finds a copy's place by ID, so the copy must carry its source's.
  copy->set_ID(source.ID());
  copy->EnableAnimator(false);
  copy->ShowPartByRender(true);
  copy->EnableGravity(true);
  return copy;
}

// True only for the call that completes the block; once it is complete, further calls change
// nothing and return false.
bool QZPfEnvironmentBase::ShowNextBlockPart(bool inShowroom, bool ignoreEffectOption, bool showShakeEffect) {
  QZPfBlockBuilderBase* builder = _blockBuilder.Get();
  if (!builder || builder->IsBlockComplete()) return false;
  builder->ShowNextBlockPart(inShowroom, ignoreEffectOption, showShakeEffect);
  return builder->IsBlockComplete();
}

void QZPfEnvironmentBase::ShowBlockParts(bool inShowroom, int partCount, bool showShakeEffect) {
  // Calls past completion do nothing, so partCount may exceed what is left; zero or less shows
  // nothing.
  for (int i = 0; i < partCount; ++i) ShowNextBlockPart(inShowroom, true, showShakeEffect);
}

void QZPfEnvironmentBase::SetBlockAnimationSpeed(float speed) {
  if (QZPfBlockBuilderBase* builder = _blockBuilder.Get()) builder->SetAnimationSpeed(speed);
}

void QZPfEnvironmentBase::EnableAnimationEvent(bool bEnable) {
  if (QZPfBlockBuilderBase* builder = _blockBuilder.Get()) builder->EnableAnimationEvent(bEnable);
}

int QZPfEnvironmentBase::GetTotalBlockPartCount() const {
  const QZPfBlockBuilderBase* builder = _blockBuilder.Get();
  return builder ? builder->GetTotalBlockPartCount() : 0;
}

QZPfEnvironmentBase::QZBlockType QZPfEnvironmentBase::GetCurrentBlockType() const {
  const QZPfBlockBuilderBase* builder = _blockBuilder.Get();
  return builder ? builder->BlockType() : QZBlockType::None;
}

void QZPfEnvironmentBase::ShowSuccessEffect() {
  if (_posEffectSuccess.empty()) return;
  // The sound needs no pool, so it plays even when no confetti can be shown; without positions
  // there is neither.
  if (AudioManager* audio = LevelHub::Get(&Managers::Audio)) audio->PlaySfxFireworks();
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  if (!pool) return;
  for (const auto& position : _posEffectSuccess)
    if (position)
      LevelHub::StartEffectAt(pool->PopupEffectSuccessConfettiDirectional<IEffectBurst>(nullptr), position->position());
}

void QZPfEnvironmentBase::EnableMerge(bool bEnable) {
  if (QZPfMergeBoard* board = _mergeBoard.Get()) board->EnableMerge(bEnable);
}

void QZPfEnvironmentBase::SetBlockPartGoal(const PieceGoal& goal, bool withEffect) {
  if (QZPfSubsetGoal* display = _blockBuilderSubSetGoal.Get()) display->SetBlockPartGoal(goal, withEffect);
}

const QZPfEnvironmentBase::PieceGoal* QZPfEnvironmentBase::GetBlockPartGoal() const {
  const QZPfSubsetGoal* display = _blockBuilderSubSetGoal.Get();
  // Null means that no goal display is set or that the display itself returned none.
  return display ? display->GetBlockPartGoal() : nullptr;
}

void QZPfEnvironmentBase::RefreshBlockPartGoalStatus() {
  if (QZPfSubsetGoal* display = _blockBuilderSubSetGoal.Get()) display->RefreshSubSetGoalStatus();
}
