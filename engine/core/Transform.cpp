/*
 * Derives world poses from local ones through the parent chain and turns world-space writes back
 * into local values. Setters store a local value and then call Invalidate(), which marks cached
 * matrices stale; localToWorldMatrix() rebuilds them on the next read. The hierarchy itself
 * belongs to the scene object, so parent, child and sibling calls go through object() and fall
 * back to null, 0 or no action without one.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace tb {

REGISTER_COMPONENT(Transform);

Transform* Transform::parent() const {
  SceneObject* p = object() ? object()->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

int Transform::childCount() const { return object() ? object()->childCount() : 0; }

Transform* Transform::GetChild(int index) const {
  SceneObject* c = object() ? object()->child(index) : nullptr;
  return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* c = object() ? object()->Find(path) : nullptr;
  return c ? c->transform() : nullptr;
}

// With an owner, the scene object spreads the change. Without one, the dirty check counts a run of
// writes between two matrix reads as a single change.
void Transform::Invalidate() {
  if (object()) {
    object()->InvalidateTransforms();
  } else if (!dirty_) {
    dirty_ = true;
    ++changes_;
  }
}

void Transform::set_localPosition(const Vec3& p) {
  local_position_ = p;
  Invalidate();
}
void Transform::set_localRotation(const Quat& q) {
  // Normalized so that rounding from repeated products doesn't build up into a scaling of the
  // matrix.
  local_rotation_ = glm::normalize(q);
  Invalidate();
}
void Transform::set_localScale(const Vec3& s) {
  local_scale_ = s;
  Invalidate();
}

Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1), local_position_) * glm::mat4_cast(local_rotation_);
  return glm::scale(m, local_scale_);
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    const Transform* p = parent();
    // Reading the parent's matrix first refreshes any stale ancestor. With a parent at x = 1 and
    // scale 2, a local x of 3 gives 1 + 2 * 3 = 7.
    world_ = p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
    dirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * local_rotation_) : local_rotation_;
}

// A componentwise product that ignores rotations between the levels, so it is only approximate
// when a rotated child sits under a non-uniform scale.
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * local_scale_ : local_scale_;
}

void Transform::set_position(const Vec3& p) {
  const Transform* par = parent();
  // Goes through the virtual setter, so a subclass can store the position its own way. The
  // parent's inverse matrix needs non-zero scales along the chain.
  set_localPosition(par ? Vec3(par->worldToLocalMatrix() * Vec4(p, 1)) : p);
}

void Transform::set_rotation(const Quat& q) {
  const Transform* par = parent();
  local_rotation_ = glm::normalize(par ? glm::inverse(par->rotation()) * q : q);
  Invalidate();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  set_position(p);
  set_rotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
// The w of 0 leaves out translation but keeps scale, whereas TransformDirection() only rotates.
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0)); }

void Transform::Translate(const Vec3& delta, Space space) {
  // A Self delta is rotated but not scaled, so its length is in world units.
  set_position(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& euler, Space space) {
  const Quat r = EulerToQuat(euler);
  // Multiplying on the right turns about the object's own axes; on the left, about the world's.
  if (space == Space::Self)
    set_localRotation(local_rotation_ * r);
  else
    set_rotation(r * rotation());
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
  Vec3 dir = point - position();
  // Too close to the target there is no usable direction, so the rotation stays as it is.
  if (glm::length(dir) < 1e-5f) return;
  dir = glm::normalize(dir);
  Vec3 u = up;
  // With up nearly parallel to dir the cross product below would vanish and normalize to NaN.
  // Looking straight up with the default up therefore uses z.
  if (std::abs(glm::dot(dir, glm::normalize(u))) > 0.9999f) u = Vec3(0, 0, 1);
  // Left-handed: right = up x forward.
  const Vec3 right = glm::normalize(glm::cross(u, dir));
  const Vec3 real_up = glm::cross(dir, right);
  glm::mat3 m(right, real_up, dir);
  set_rotation(glm::quat_cast(m));
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (object()) object()->SetParent(parent ? parent->object() : nullptr, world_position_stays);
}

int Transform::GetSiblingIndex() const {
  SceneObject* o = object();
  if (!o || !o->parent()) return 0;
  const auto& list = o->parent()->children();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == o) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  SceneObject* o = object();
  SceneObject* p = o ? o->parent() : nullptr;
  if (!p) return;
  auto& list = p->children_;
  auto it = std::find_if(list.begin(), list.end(), [o](const auto& c) { return c.get() == o; });
  // Ownership is taken out before the erase, which would otherwise destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  // Clamped after the removal, so the index counts among the other siblings: of 4 children, 3
  // remain and index 3 means last. SetAsLastSibling() relies on this with its huge index.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

void Transform::ResetLocal() {
  local_rotation_ = Quat(1, 0, 0, 0);
  local_scale_ = Vec3(1);
  // Set last, through the setter, so that one invalidation covers all three values.
  set_localPosition(Vec3(0));
}

}  // namespace tb
