/*
 * Wraps one piece of a figure: its renderers, materials, outline, bones, animators and optional
 * rigid body. Awake records the original materials, bone poses and scale, and later calls work
 * against those records, so looks and scales replace each other and do not pile up. The public
 * material methods all end in _ApplyLook, and the movement methods go through _RigidTransform,
 * which chooses between the body and the part itself.
 */
#include "blocks/QZBlockPartBase.h"

#include <algorithm>

#include "blocks/BlockHub.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/UtilMesh.h"
#include "managers/MaterialManager.h"

REGISTER_COMPONENT(QZBlockPartBase);

namespace {

// Parents come before their children, starting with the root, which must not be null.
// ResetBoneTransform matches its values to bones by this order, so changing the walk would put
// poses on the wrong bones.
void CollectBones(tb::Transform* t, std::vector<tb::Handle<tb::Transform>>& out) {
  out.emplace_back(t);
  for (int i = 0; i < t->childCount(); ++i) CollectBones(t->GetChild(i), out);
}

void SetLayerRecursively(tb::SceneObject* o, int layer) {
  o->set_layer(layer);
  for (const auto& child : o->children()) SetLayerRecursively(child.get(), layer);
}

}  // namespace

void QZBlockPartBase::Awake() {
  if (_renderer.empty())
    if (tb::Renderer* own = GetComponent<tb::Renderer>()) _renderer = {tb::Handle<tb::Renderer>(own)};
  if (_renderer.empty()) return;
  for (std::size_t i = 0; i < _renderer.size(); ++i) {
    tb::Renderer* r = _renderer[i].Get();
    // An empty entry ends the whole set-up, leaving bones, body and scale unrecorded too. With
    // three renderers and the second one empty, only the first has its materials stored, and later
    // look changes reach only that one.
    if (!r) return;
    _originalMaterials.push_back(r->sharedMaterials());
    _EnableAndSetOutlineColor(r, static_cast<int>(i), false, tb::Color::white);
  }
  if (_animator.empty())
    if (tb::Animator* own = GetComponent<tb::Animator>()) _animator = {tb::Handle<tb::Animator>(own)};
  if (tb::Transform* root = _boneRoot.Get()) {
    CollectBones(root, _bones);
    // Poses are stored in the same order as _bones, one for each bone.
    for (const auto& bone : _bones) _originalBoneTransform.emplace_back().GetValueFrom(bone.Get(), false);
  }
  if (!_rigid) _rigid = GetComponent<tb::Rigidbody>();
  // The part starts out held in place, with its body kinematic and the colliders on that object
  // off.
  EnableGravity(false);
  _originalScale = transform()->localScale();
  // Applies a visibility chosen before this set-up ran, when the part's own renderer may not yet
  // have been in the list.
  _ShowRenderer(_visible);
}

void QZBlockPartBase::OnDestroy() { tb::Kill(transform()); }

void QZBlockPartBase::ShowPartByRender(bool bShow) {
  // The stored flag is compared, not the renderers, so a repeated call does nothing even if a
  // renderer was switched elsewhere.
  if (bShow == _visible) return;
  _visible = bShow;
  _ShowRenderer(bShow);
}

void QZBlockPartBase::_ShowRenderer(bool bShow) {
  for (const auto& r : _renderer)
    if (r) r->set_enabled(bShow);
}

void QZBlockPartBase::_ApplyLook(const MaterialList* set1, const MaterialList* set2, bool outline,
                                 const tb::Color& col) {
  // Bounded by what the set-up recorded: it may have stopped early.
  const std::size_t count = std::min(_renderer.size(), _originalMaterials.size());
  for (std::size_t i = 0; i < count; ++i) {
    tb::Renderer* r = _renderer[i].Get();
    if (!r) continue;
    _EnableAndSetOutlineColor(r, static_cast<int>(i), outline, col);
    const MaterialList& original = _originalMaterials[i];
    // A null set means "restore the originals", while an empty set means "leave the materials
    // alone". Callers must keep the two apart.
    if (!set1 || !set2) {
      _SetRendererMaterial(r, original);
      continue;
    }
    // Other counts, and a set the registry lacks, keep what the renderer shows.
    const MaterialList* look = original.size() == 1 ? set1 : original.size() == 2 ? set2 : nullptr;
    // The renderer's original material count picks the set: one takes set1, two take set2. A
    // renderer with three keeps its materials, though its outline has already changed above.
    if (look && !look->empty()) _SetRendererMaterial(r, *look);
  }
}

void QZBlockPartBase::_ApplyRegistryLook(MaterialList MaterialManager::*set1, MaterialList MaterialManager::*set2,
                                         bool outline, const tb::Color& col) {
  // Stands in when there is no material registry. Passing null instead would make _ApplyLook
  // restore the originals.
  static const MaterialList kNone;
  const MaterialManager* m = BlockHub::Materials();
  _ApplyLook(m ? &(m->*set1) : &kNone, m ? &(m->*set2) : &kNone, outline, col);
}

void QZBlockPartBase::ShowHint(bool bShow, bool subset) {
  if (!bShow)
    SetMaterialOriginal();
  else if (subset)
    _ApplyRegistryLook(&MaterialManager::BlockHintSubSet1, &MaterialManager::BlockHintSubSet2, true, tb::Color::white);
  else
    _ApplyRegistryLook(&MaterialManager::BlockHintFullSet1, &MaterialManager::BlockHintFullSet2, true,
                       tb::Color::white);
}

void QZBlockPartBase::SetMaterialRed() {
  // Red and green use the same materials and differ only in the outline colour.
  _ApplyRegistryLook(&MaterialManager::BlockHighlight1, &MaterialManager::BlockHighlight2, true, tb::Color::red);
}

void QZBlockPartBase::SetMaterialGreen() {
  _ApplyRegistryLook(&MaterialManager::BlockHighlight1, &MaterialManager::BlockHighlight2, true, tb::Color::green);
}

void QZBlockPartBase::SetMaterialBlack() {
  // The outline is off here, so the colour passed along is never applied.
  _ApplyRegistryLook(&MaterialManager::BlockSilhoulette1, &MaterialManager::BlockSilhoulette2, false, tb::Color::white);
}

void QZBlockPartBase::SetMaterialOriginal() { _ApplyLook(nullptr, nullptr, false, tb::Color::white); }

void QZBlockPartBase::_EnableAndSetOutlineColor(tb::Renderer* renderer, int /*rendererIndex*/, bool bEnable,
                                                const tb::Color& col) {
  if (!renderer) return;
  const std::vector<tb::MeshOutline*> outlines = renderer->object()->GetComponents<tb::MeshOutline>();
  // Acts only when the renderer's object has exactly one outline; with none or several, nothing is
  // changed.
  if (outlines.size() != 1) return;
  tb::MeshOutline* outline = outlines.front();
  outline->set_enabled(bEnable);
  if (!bEnable) return;
  outline->outlineColor = col;
  outline->frontColor = col;
}

void QZBlockPartBase::_SetRendererMaterial(tb::Renderer* renderer, const MaterialList& materials) {
  if (renderer) renderer->set_sharedMaterials(materials);
}

void QZBlockPartBase::EnableAnimator(bool bEnable) {
  for (const auto& a : _animator)
    if (a) a->set_enabled(bEnable);
}

void QZBlockPartBase::SetAnimationSpeed(float speed) {
  for (const auto& a : _animator)
    if (a) a->speed = speed;
}

tb::Rigidbody* QZBlockPartBase::Rigid() const { return _rigid.Get(); }

void QZBlockPartBase::EnableGravity(bool bEnable) {
  tb::Rigidbody* body = _rigid.Get();
  if (!body) return;
  // Kinematic state and colliders switch together, so a held part neither falls nor collides. Only
  // colliders on the body's own object are switched, not those on its children.
  body->isKinematic = !bEnable;
  for (tb::Collider* c : body->object()->GetComponents<tb::Collider>()) c->set_enabled(bEnable);
}

tb::Transform* QZBlockPartBase::_RigidTransform() const {
  const tb::Rigidbody* body = _rigid.Get();
  // The body may sit on another object than the part. Without one, the part's own transform is
  // moved and read instead.
  return body ? body->transform() : transform();
}

void QZBlockPartBase::MoveRigidTo(const tb::Vec3& pos) {
  tb::Transform* t = _RigidTransform();
  // This ends the tweens on that transform, including a rotation begun by RotateRigidTo. To move
  // and turn together, call this method first and RotateRigidTo second.
  tb::Kill(t);
  tb::DOMove(t, pos, _durationScale);
}

void QZBlockPartBase::RotateRigidTo(const tb::Quat& rotation) {
  tb::DORotate(_RigidTransform(), rotation, _durationScale);
}

tb::Vec3 QZBlockPartBase::GetRigidPosition() const { return _RigidTransform()->position(); }

tb::Quat QZBlockPartBase::GetRigidRotation() const { return _RigidTransform()->rotation(); }

void QZBlockPartBase::SetRigidPosition(const tb::Vec3& pos) { _RigidTransform()->set_position(pos); }

void QZBlockPartBase::SetLayer(int layer) { SetLayerRecursively(object(), layer); }

tb::Vec3 QZBlockPartBase::GetCenterPosition() const { return GetEffectMainPosition(); }

tb::Vec3 QZBlockPartBase::GetEffectMainPosition() const {
  if (const tb::Transform* anchor = _posEffectMakeMoney.Get()) return anchor->position();
  return transform()->position();
}

tb::Vec3 QZBlockPartBase::GetCenterLocalPosition() const {
  const tb::Transform* anchor = _posEffectMakeMoney.Get();
  // The result is a difference of world positions, not a point in the part's local space: a part
  // at (1, 0, 0) with its anchor at (1, 2, 0) gives (0, 2, 0) however the part is rotated.
  return anchor ? anchor->position() - transform()->position() : tb::Vec3(0.0f);
}

tb::Vec3 QZBlockPartBase::GetLossyScale() const { return transform()->lossyScale(); }

// Always relative to the recorded scale, so calling it twice with 0.5 gives half size, not a
// quarter.
void QZBlockPartBase::SetScale(float s) { transform()->set_localScale(_originalScale * s); }

void QZBlockPartBase::RecalculateMeshCenter() {
  tb::Vec3 sum(0.0f);
  int contributions = 0;
  for (const auto& handle : _renderer) {
    const tb::Renderer* r = handle.Get();
    if (!r) continue;
    if (dynamic_cast<const tb::SkinnedMeshRenderer*>(r)) {
      sum += r->bounds().center;
      ++contributions;
    } else if (const tb::MeshFilter* filter = r->object()->GetComponent<tb::MeshFilter>()) {
      sum += UtilMesh::GetMeshCenter(filter->sharedMesh().get());
      ++contributions;
    }
  }
  // A plain average: centres (0, 1, 0) and (0, 3, 0) give (0, 2, 0). If no renderer contributes,
  // the earlier centre stays and a division by zero is avoided.
  if (contributions > 0) _meshCenter = sum / static_cast<float>(contributions);
}

tb::Vec3 QZBlockPartBase::GetMeshCenterOffsetInWorld() const {
  const tb::Vec3 d = transform()->TransformPoint(_meshCenter) - transform()->position();
  const float length = tb::Magnitude(d);
  // The direction comes from world space but the length from the unscaled mesh centre. With a
  // centre of (0, 2, 0) and a uniform scale of 0.5, d is (0, 1, 0) and the result is (0, 2, 0).
  // The length test avoids dividing by zero when the centre lies on the pivot.
  return length > 0.00001f ? d / length * tb::Magnitude(_meshCenter) : tb::Vec3(0.0f);
}

void QZBlockPartBase::ResetBoneTransform(const std::vector<QZTransformValue>& boneValue) {
  // A list of another size is refused whole, since values are paired with bones by index alone.
  if (_bones.empty() || boneValue.size() != _bones.size()) return;
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    tb::Transform* bone = _bones[i].Get();
    // Skipping a lost bone keeps the index moving, so the bones after it still get their own
    // values.
    if (!bone) continue;
    bone->set_localPosition(boneValue[i].OriginalPosition);
    bone->set_localScale(boneValue[i].OriginalScale);
    bone->set_localRotation(boneValue[i].OriginalRotation);
  }
}

void QZBlockPartBase::ShowEffectShowUp(float duration, tb::Callback<QZBlockPartBase*> onComplete) {
  tb::Transform* t = transform();
  // The current scale is the goal, so it has to be read before the tween starts the part from
  // zero.
  const tb::Vec3 target = t->localScale();
  tb::Kill(t);
  auto tween = tb::DOScale(t, target, duration).From(tb::Vec3(0.0f));
  if (onComplete) tween.OnComplete(this, [this, onComplete] { onComplete(this); });
}

void QZBlockPartBase::ShowShakeEffect() {
  // The shake takes its length from _durationScale, as the rigid moves do, so changing that value
  // affects all of them.
  tb::DOShakePosition(transform(), _durationScale, 1.0f, 10, 90.0f, false, true);
}
