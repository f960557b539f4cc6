// Position, rotation and scale of a scene object relative to its parent,
// with the world pose derived through the parent chain (cached, invalidated
// for the whole subtree on change). Every scene object has exactly one.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Euler.h"

namespace tb {

class Transform : public Component {
 public:
  static constexpr bool kIsTransform = true;  // inherited by UI rectangles
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // Child by name, or a path "A/B/C" of names below this one.
  Transform* Find(std::string_view path) const;

  // Virtual: a UI rectangle keeps its position relative to its anchors.
  virtual const Vec3& localPosition() const { return local_position_; }
  const Quat& localRotation() const { return local_rotation_; }
  const Vec3& localScale() const { return local_scale_; }
  Vec3 localEulerAngles() const { return QuatToEuler(local_rotation_); }
  virtual void set_localPosition(const Vec3& p);
  void set_localRotation(const Quat& q);
  void set_localScale(const Vec3& s);
  void set_localEulerAngles(const Vec3& e) { set_localRotation(EulerToQuat(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  Vec3 lossyScale() const;
  void set_position(const Vec3& p);
  void set_rotation(const Quat& q);
  void set_eulerAngles(const Vec3& e) { set_rotation(EulerToQuat(e)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  const Mat4& localToWorldMatrix() const;
  // Moves on each time the world pose goes stale (a change of this pose, a
  // parent's, a re-parenting) after localToWorldMatrix() was last read: a
  // reader that reads the matrix sees any later change as a new count.
  std::uint64_t changeCount() const { return changes_; }
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const;
  Vec3 TransformVector(const Vec3& v) const;

  enum class Space { Self, World };
  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& euler, Space space = Space::Self);
  void LookAt(const Vec3& point, const Vec3& up = Vec3(0, 1, 0));
  void LookAt(const Transform& target, const Vec3& up = Vec3(0, 1, 0)) { LookAt(target.position(), up); }

  // Re-parents the owning object; keeps the world pose when asked to.
  void SetParent(Transform* parent, bool world_position_stays = true);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(int index);
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform& other) const;
  void ResetLocal();

  static void Describe(Fields<Transform>& f) {
    f.Add("position", &Transform::local_position_)
        .Add("rotation", &Transform::local_rotation_)
        .Add("scale", &Transform::local_scale_);
  }

 protected:
  // Local matrix; a UI rectangle overrides this to place itself by anchors.
  virtual Mat4 LocalMatrix() const;
  void Invalidate();

  // The stored (serialized) pose; a UI rectangle keeps its anchored
  // position in x and y of local_position_.
  Vec3 local_position_{0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1};

 private:
  friend class SceneObject;

  mutable Mat4 world_{1};
  mutable bool dirty_ = true;
  std::uint64_t changes_ = 0;
};

}  // namespace tb
