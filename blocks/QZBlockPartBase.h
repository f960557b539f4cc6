// One installable part of a figure, in any of its three roles: the in-place
// part a build step reveals, its hidden twin (the template of the draggable
// copy) and that copy. The figure builder, the play field and the installer
// drive it; it drives its renderers (visibility, hint, drag-feedback,
// silhouette and original looks, outlines), animators, rigid body, layer,
// bone pose and its small tweens.
#pragma once

#include <memory>
#include <vector>

#include "blocks/QZDragPosition.h"
#include "engine/anim/Animator.h"
#include "engine/core/Callback.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ColorField.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/QZTransformValue.h"

class MaterialManager;

class QZBlockPartBase : public QZDragPosition {
 public:
  using MaterialList = std::vector<std::shared_ptr<tb::Material>>;
  // The ID of a part that no figure paired: it matches no pair, so it is
  // never handed out as the twin of another part.
  static constexpr int kNoID = -1;
  // Duration of the rigid-body tweens and of the shake.
  static constexpr float _durationScale = 0.15f;

  // Records the renderers (its own one when none is set) with their
  // materials, the animators, the bone poses and the rigid body, switches
  // physics off and matches the renderers to the visible flag (off). No
  // renderer, or an empty renderer entry, ends the set-up there.
  void Awake() override;
  void OnDestroy() override;

  // Visibility. ShowPartByRender switches the renderers only when the flag
  // changes; _ShowRenderer switches them without touching the flag.
  void ShowPartByRender(bool bShow);
  void _ShowRenderer(bool bShow);
  bool IsVisible() const override { return _visible; }

  // Looks, per renderer by the number of materials it had at creation: one
  // or two take the registry's matching set; other counts keep their
  // materials (only the original look restores them). Hints and drag
  // feedback switch the renderer's single outline on.
  void ShowHint(bool bShow, bool subset);
  void SetMaterialRed();
  void SetMaterialGreen();
  void SetMaterialBlack();
  void SetMaterialOriginal();
  // Only a renderer whose object carries exactly one outline is outlined.
  void _EnableAndSetOutlineColor(tb::Renderer* renderer, int rendererIndex, bool bEnable, const tb::Color& col);
  void _SetRendererMaterial(tb::Renderer* renderer, const MaterialList& materials);

  void EnableAnimator(bool bEnable);
  void SetAnimationSpeed(float speed);
  std::vector<float> GetAnimationPlayTime() const { return {}; }
  void SetAnimationPlayTime(const std::vector<float>& /*times*/) {}

  // Without a rigid body nothing happens; otherwise the body turns kinematic
  // (false) or dynamic (true) and every collider on its object follows.
  void EnableGravity(bool bEnable);
  // Tweens over 0.15 s of the rigid body's transform, or of the part's own
  // when it has no body.
  void MoveRigidTo(const tb::Vec3& pos);
  void RotateRigidTo(const tb::Quat& rotation);
  tb::Vec3 GetRigidPosition() const;
  tb::Quat GetRigidRotation() const;
  void SetRigidPosition(const tb::Vec3& pos);
  // The part's object and all its descendants.
  void SetLayer(int layer);

  // The effect anchor's world position, else the part's.
  tb::Vec3 GetCenterPosition() const override;
  tb::Vec3 GetEffectMainPosition() const;
  // Anchor minus part, in world space; zero without an anchor.
  tb::Vec3 GetCenterLocalPosition() const;
  tb::Vec3 GetLossyScale() const;
  void ResetOriginalScale(const tb::Vec3& scale) { _originalScale = scale; }
  void SetScale(float s);
  // Average of the renderers' centres: a skinned renderer's world bounds
  // centre, any other the centre of its mesh filter's mesh.
  void RecalculateMeshCenter();
  tb::Vec3 GetMeshCenterOffset() const { return _meshCenter; }
  tb::Vec3 GetMeshCenterOffsetInWorld() const;

  const std::vector<QZTransformValue>& GetOriginalBoneTransform() const { return _originalBoneTransform; }
  // Only with as many entries as bones (and at least one bone).
  void ResetBoneTransform(const std::vector<QZTransformValue>& boneValue);

  // Grows from zero to the local scale it has now, then calls onComplete(part).
  void ShowEffectShowUp(float duration, tb::Callback<QZBlockPartBase*> onComplete);
  void ShowShakeEffect();

  int ID() const { return _id; }
  void set_ID(int id) { _id = id; }
  float ScaleOfCopyObject() const { return _scaleOfCopyObject; }
  float ScaleAtDrag() const { return _scaleAtDrag; }
  tb::Vec3 CenterOffsetFromPivot() const { return _centerOffsetFromPivot; }
  const std::vector<tb::Handle<tb::Renderer>>& Renderers() const { return _renderer; }
  tb::Rigidbody* Rigid() const;

  static void Describe(tb::Fields<QZBlockPartBase>& f) {
    f.Add("_posEffectMakeMoney", &QZBlockPartBase::_posEffectMakeMoney)
        .Add("_renderer", &QZBlockPartBase::_renderer)
        .Add("_animator", &QZBlockPartBase::_animator)
        .Add("_rigid", &QZBlockPartBase::_rigid)
        .Add("_scaleOfCopyObject", &QZBlockPartBase::_scaleOfCopyObject)
        .Add("_scaleAtDrag", &QZBlockPartBase::_scaleAtDrag)
        .Add("_centerOffsetFromPivot", &QZBlockPartBase::_centerOffsetFromPivot)
        .Add("_boneRoot", &QZBlockPartBase::_boneRoot);
  }

 private:
  // One look over every recorded renderer; null sets stand for the
  // original materials.
  void _ApplyLook(const MaterialList* set1, const MaterialList* set2, bool outline, const tb::Color& col);
  void _ApplyRegistryLook(MaterialList MaterialManager::*set1, MaterialList MaterialManager::*set2, bool outline,
                          const tb::Color& col);
  tb::Transform* _RigidTransform() const;

  tb::Handle<tb::Transform> _posEffectMakeMoney;
  std::vector<tb::Handle<tb::Renderer>> _renderer;
  std::vector<tb::Handle<tb::Animator>> _animator;
  tb::Handle<tb::Rigidbody> _rigid;
  float _scaleOfCopyObject = 1.0f;
  float _scaleAtDrag = 1.0f;
  tb::Vec3 _centerOffsetFromPivot{0.0f};
  tb::Handle<tb::Transform> _boneRoot;

  int _id = kNoID;
  std::vector<MaterialList> _originalMaterials;
  tb::Vec3 _originalScale{1.0f};
  std::vector<tb::Handle<tb::Transform>> _bones;
  std::vector<QZTransformValue> _originalBoneTransform;
  tb::Vec3 _meshCenter{0.0f};
  bool _visible = false;
};
